/*
 * Runs the won-level window between its model, its view and the HUD. Initialising joins the view's
 * continue event and disposing leaves it; showing pulls fresh numbers from the model, and hiding
 * gives the HUD back. A continue click moves the session on, then swaps this window for the main
 * screen through the window commands.
 */
#include "ui/screens/VictoryWindowController.h"

#include "game/session/GameController.h"
#include "ui/screens/HudController.h"
#include "ui/screens/MainScreenWindowController.h"
#include "ui/screens/VictoryWindowModel.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"

namespace UI::Windows {

VictoryWindowController::VictoryWindowController(VictoryWindowModel& victoryWindowModel, Ads::AdsService& adsService,
                                                 ShowWindowCommandProvider& showWindowCommandProvider,
                                                 HideWindowCommandProvider& hideWindowCommandProvider,
                                                 Game::Level::GameController& gameController,
                                                 UI::Hud::HudController& hudController)
    : victoryWindowModel(victoryWindowModel),
      adsService(adsService),
      showWindowCommandProvider(showWindowCommandProvider),
      hideWindowCommandProvider(hideWindowCommandProvider),
      gameController(gameController),
      hudController(hudController) {}

void VictoryWindowController::DoInitialize() {
  WindowView->ContinueClick.Join(this, &VictoryWindowController::OnContinueClicked);
}

void VictoryWindowController::DoDispose() {
  // The view may already be gone at disposal, so the handle is asked first; DoInitialize, by
  // contrast, needs a live view.
  if (VictoryWindowView* view = WindowView.Get()) view->ContinueClick.Leave(this, &VictoryWindowController::OnContinueClicked);
}

void VictoryWindowController::ShowWindow() {
  const VictoryWindowData data = victoryWindowModel.WindowData();
  if (VictoryWindowView* view = WindowView.Get()) {
    // Filled before the view is shown, so it does not open with an earlier level's numbers.
    view->SetWindowData(data);
    view->Show();
  }
  // Outside the view check: the HUD is hidden even when there is no view to show.
  hudController.ActiveHud(false);
}

void VictoryWindowController::HideWindow() {
  BaseWindowController::HideWindow();
  hudController.ActiveHud(true);
}

void VictoryWindowController::OnContinueClicked() {
  // The session advances before either window command runs, so both work with the state NextLevel
  // leaves.
  gameController.NextLevel();
  hideWindowCommandProvider.Create()->Execute();
  showWindowCommandProvider.Create()->Execute<MainScreenWindowController>();
}

}  // namespace UI::Windows
