#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Installer.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/WindowsViewContainer.h"

namespace Engine::Di {
class Container;
}

namespace UI::Windows {

/// The UI scene's window system: the four command factories, the controller and view factories
/// (the latter with the designers' view list and the parent of all views), the four command
/// providers and the window manager, each one per scene and made on first request.
struct WindowsSystemInstaller final : Engine::Di::Installer {
  Engine::AssetRef<WindowsViewContainer> windowsViewContainer;
  Engine::Ui::RectTransform* viewsRoot = nullptr;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<WindowsSystemInstaller>& f) {
    f.Field("windowsViewContainer", &WindowsSystemInstaller::windowsViewContainer)
        .Field("viewsRoot", &WindowsSystemInstaller::viewsRoot);
  }
};

}  // namespace UI::Windows
