/*
 * Binds the window system into the UI scene's container. Later the manager gets a controller from
 * the controllers factory, and that controller's injection gets its view from the views factory.
 * Controllers can close or open windows through the command providers.
 */
#include "ui/windows/WindowsSystemInstaller.h"

#include <functional>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "ui/windows/HideModalWindowCommandProvider.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowModalWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"
#include "ui/windows/WindowControllersFactory.h"
#include "ui/windows/WindowViewsFactory.h"
#include "ui/windows/WindowsController.h"

namespace UI::Windows {

void WindowsSystemInstaller::InstallBindings(Engine::Di::Container& c) {
  // Checked before any binding, since both are dereferenced below.
  if (!windowsViewContainer || !viewsRoot)
    throw Engine::Error("WindowsSystemInstaller needs its windowsViewContainer and viewsRoot");
  c.BindFactory<HideWindowCommandFactory>();
  c.BindFactory<HideModalWindowCommandFactory>();
  c.BindFactory<ShowWindowCommandFactory>();
  c.BindFactory<ShowModalWindowCommandFactory>();
  c.Bind<WindowControllersFactory>().AsSingle();
  // The factory's container argument is not listed here; std::ref passes the other two as
  // references, so both objects must outlive the factory.
  c.Bind<WindowViewsFactory>().AsSingle().WithArguments(std::ref(*windowsViewContainer), std::ref(*viewsRoot));
  c.Bind<ShowWindowCommandProvider>().AsSingle();
  c.Bind<HideWindowCommandProvider>().AsSingle();
  c.Bind<ShowModalWindowCommandProvider>().AsSingle();
  c.Bind<HideModalWindowCommandProvider>().AsSingle();
  c.Bind<WindowsController>().AsSingle();
}

}  // namespace UI::Windows
