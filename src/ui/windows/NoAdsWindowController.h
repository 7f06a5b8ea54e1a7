#pragma once
#include "engine/di/Deps.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/HideModalWindowCommandProvider.h"
#include "ui/windows/NoAdsWindowView.h"

namespace UI::Windows {

/// The no-ads window: the first tap on it closes it modally (the top window is popped and
/// hidden, nothing else is shown), so the window under it stays as it was. It relies on being
/// the top window when tapped. No flow of the game opens it.
class NoAdsWindowController final : public BaseWindowController<NoAdsWindowView> {
 public:
  using Inject = Engine::Di::Deps<HideModalWindowCommandProvider&>;
  explicit NoAdsWindowController(HideModalWindowCommandProvider& hideModalWindowCommandProvider)
      : hideModalWindowCommandProvider(hideModalWindowCommandProvider) {}

  /// The view was tapped: modal close.
  void WindowViewOnClose() { hideModalWindowCommandProvider.Create()->Execute(); }

 protected:
  void DoInitialize() override { WindowView->Close.Join(this, &NoAdsWindowController::WindowViewOnClose); }
  void DoDispose() override {
    if (NoAdsWindowView* view = WindowView.Get()) view->Close.Leave(this, &NoAdsWindowController::WindowViewOnClose);
  }

 private:
  HideModalWindowCommandProvider& hideModalWindowCommandProvider;
};

}  // namespace UI::Windows
