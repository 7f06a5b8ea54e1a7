/*
 * Answers the main screen's settings and contact clicks and the session's level start. A settings
 * click changes the model first and then drives the view from it, so the model holds the state and
 * the view only animates it. The change to the game screen hangs on the session's OnStartLevel,
 * not on the view's PlayButtonClick, which is not joined here.
 */
#include "ui/screens/MainScreenWindowController.h"

#include "app/support/SupportMessenger.h"
#include "game/session/GameController.h"
#include "ui/screens/GameScreenWindowController.h"
#include "ui/screens/MainScreenWindowModel.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"

namespace UI::Windows {

MainScreenWindowController::MainScreenWindowController(
    MainScreenWindowModel& mainScreenWindowModel, Game::Level::GameController& gameController,
    ShowWindowCommandProvider& showWindowCommandProvider, HideWindowCommandProvider& hideWindowCommandProvider,
    Ads::AdsService& adsService, Ads::AdsAvailableService& adsAvailableService,
    Support::SupportMessenger& supportMessenger)
    : mainScreenWindowModel(mainScreenWindowModel),
      showWindowCommandProvider(showWindowCommandProvider),
      hideWindowCommandProvider(hideWindowCommandProvider),
      gameController(gameController),
      adsService(adsService),
      adsAvailableService(adsAvailableService),
      supportMessenger(supportMessenger) {}

void MainScreenWindowController::DoInitialize() {
  gameController.OnStartLevel.Join(this, &MainScreenWindowController::OnLevelStarted);
  WindowView->SettingsButtonClick.Join(this, &MainScreenWindowController::SettingsButtonClick);
  WindowView->ContactUsButtonClick.Join(this, &MainScreenWindowController::OnContactUsButtonClick);
}

void MainScreenWindowController::DoDispose() {
  // Left outside the view check, because the session's event does not depend on the view: if the
  // view is already destroyed, this controller must still come off the session's list.
  gameController.OnStartLevel.Leave(this, &MainScreenWindowController::OnLevelStarted);
  if (MainScreenWindowView* view = WindowView.Get()) {
    view->SettingsButtonClick.Leave(this, &MainScreenWindowController::SettingsButtonClick);
    view->ContactUsButtonClick.Leave(this, &MainScreenWindowController::OnContactUsButtonClick);
  }
}

void MainScreenWindowController::SettingsButtonClick() {
  // Starting from false, the first click stores true and the panel opens; the next stores false
  // and it shuts. The flag flips even when the view is gone.
  mainScreenWindowModel.IsSettingsPanelOpen = !mainScreenWindowModel.IsSettingsPanelOpen;
  if (MainScreenWindowView* view = WindowView.Get()) view->SetSettingsPanelActive(mainScreenWindowModel.IsSettingsPanelOpen);
}

void MainScreenWindowController::OnContactUsButtonClick() { supportMessenger.StartMessaging(); }

void MainScreenWindowController::OnLevelStarted() {
  // The hide command takes no target, so it has to run before the game screen is shown.
  hideWindowCommandProvider.Create()->Execute();
  showWindowCommandProvider.Create()->Execute<GameScreenWindowController>();
}

}  // namespace UI::Windows
