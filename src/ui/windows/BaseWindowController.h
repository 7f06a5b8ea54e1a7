#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Handle.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/WindowViewsFactory.h"

namespace UI::Windows {

/// The base of every window controller, TView being the window's view type. The container that
/// makes a controller runs InjectViewFactory (the view is made) and then Initialize, so the view
/// exists before DoInitialize, where subclasses join their view's and services' lists; Dispose
/// runs DoDispose, where they leave them again. Frame thread only.
template <typename TView>
class BaseWindowController : public IWindowController,
                             public Engine::Di::IInitializable,
                             public Engine::Di::IDisposable {
 public:
  /// Injection operation: makes the window's view.
  void InjectViewFactory(WindowViewsFactory& windowViewsFactory) {
    WindowView = &windowViewsFactory.template CreateView<TView>();
  }
  /// Injection operation run after InjectViewFactory.
  void Initialize() final { DoInitialize(); }
  void Dispose() final { DoDispose(); }

  void ShowWindow() override {
    if (TView* view = WindowView.Get()) view->Show();
  }
  void HideWindow() override {
    if (TView* view = WindowView.Get()) view->Hide();
  }

  /// The window's view; empty once its object is destroyed.
  Engine::Handle<TView> WindowView;

  using InjectMethods =
      Engine::Di::Methods<&BaseWindowController::InjectViewFactory, &BaseWindowController::Initialize>;

 protected:
  virtual void DoInitialize() {}
  virtual void DoDispose() {}
};

}  // namespace UI::Windows
