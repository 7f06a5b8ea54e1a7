/*
 * Ties the lose window to its view, the HUD and the session. The restart event is joined in
 * DoInitialize and left in DoDispose, and the HUD's visibility is switched opposite to the
 * window's. A restart goes through the window commands first and reaches the session last.
 */
#include "ui/screens/LoseWindowController.h"

#include "game/session/GameController.h"
#include "ui/screens/HudController.h"
#include "ui/screens/MainScreenWindowController.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowModalWindowCommandProvider.h"

namespace UI::Windows {

LoseWindowController::LoseWindowController(LoseWindowModel& loseWindowModel, Ads::AdsService& adsService,
                                           Game::Level::GameController& gameController,
                                           HideWindowCommandProvider& hideWindowCommandProvider,
                                           ShowModalWindowCommandProvider& showModalWindowCommandProvider,
                                           Ads::AdsAvailableService& adsAvailableService,
                                           UI::Hud::HudController& hudController)
    : loseWindowModel(loseWindowModel),
      adsService(adsService),
      gameController(gameController),
      hideWindowCommandProvider(hideWindowCommandProvider),
      showModalWindowCommandProvider(showModalWindowCommandProvider),
      adsAvailableService(adsAvailableService),
      hudController(hudController) {}

void LoseWindowController::DoInitialize() {
  // WindowView must already hold the view here, as it is used without a check; DoDispose does
  // check, because the view may be destroyed by then.
  WindowView->RestartButtonListener.Join(this, &LoseWindowController::OnRestartButtonListener);
}

void LoseWindowController::DoDispose() {
  if (LoseWindowView* view = WindowView.Get())
    view->RestartButtonListener.Leave(this, &LoseWindowController::OnRestartButtonListener);
}

void LoseWindowController::ShowWindow() {
  BaseWindowController::ShowWindow();
  hudController.ActiveHud(false);
}

void LoseWindowController::HideWindow() {
  BaseWindowController::HideWindow();
  hudController.ActiveHud(true);
}

void LoseWindowController::OnRestartButtonListener() {
  // The hide command names no window, so it runs before the main screen is opened, while this
  // window is still the one to close.
  hideWindowCommandProvider.Create()->Execute();
  showModalWindowCommandProvider.Create()->Execute<MainScreenWindowController>();
  // The level is rebuilt last, after the main screen has been asked to open; that screen then
  // waits for the level's start.
  gameController.RestartLevel();
}

}  // namespace UI::Windows
