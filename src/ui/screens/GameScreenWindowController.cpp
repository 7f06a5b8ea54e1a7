/*
 * Swaps the game screen for the victory or the lose window when the game controller reports how
 * the level ended. DoInitialize joins the two level events and DoDispose leaves them, so the
 * screen reacts only in between. Both handlers take the same two steps, a hide and then a show,
 * through commands from the two providers.
 */
#include "ui/screens/GameScreenWindowController.h"

#include "game/session/GameController.h"
#include "services/ads/AdsService.h"
#include "ui/screens/LoseWindowController.h"
#include "ui/screens/VictoryWindowController.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"

namespace UI::Windows {

GameScreenWindowController::GameScreenWindowController(GameScreenWindowModel& gameScreenWindowModel,
                                                       Game::Level::GameController& gameController,
                                                       ShowWindowCommandProvider& showWindowCommandProvider,
                                                       HideWindowCommandProvider& hideWindowCommandProvider,
                                                       Ads::AdsService& adsService)
    : gameScreenWindowModel(gameScreenWindowModel),
      gameController(gameController),
      hideWindowCommandProvider(hideWindowCommandProvider),
      showWindowCommandProvider(showWindowCommandProvider),
      adsService(adsService) {}

void GameScreenWindowController::DoInitialize() {
  gameController.OnVictoryLevel.Join(this, &GameScreenWindowController::OnVictory);
  gameController.OnLoseLevel.Join(this, &GameScreenWindowController::OnLose);
}

void GameScreenWindowController::DoDispose() {
  // The game controller is only referred to, not owned, so observers left joined could still be
  // called after this screen is disposed.
  gameController.OnVictoryLevel.Leave(this, &GameScreenWindowController::OnVictory);
  gameController.OnLoseLevel.Leave(this, &GameScreenWindowController::OnLose);
}

void GameScreenWindowController::OnVictory() {
  // The hide command is given no window, so it runs before the show: in the other order it could
  // meet the new window instead of this screen.
  hideWindowCommandProvider.Create()->Execute();
  showWindowCommandProvider.Create()->Execute<VictoryWindowController>();
}

void GameScreenWindowController::OnLose() {
  hideWindowCommandProvider.Create()->Execute();
  showWindowCommandProvider.Create()->Execute<LoseWindowController>();
}

// The result of the call is dropped, so nothing here depends on whether an ad appears.
void GameScreenWindowController::InterstitialButtonClick() { adsService.ShowInterstitialAwaitable("main_screen"); }

}  // namespace UI::Windows
