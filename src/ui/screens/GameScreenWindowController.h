#pragma once
#include "engine/di/Deps.h"
#include "game/session/GameController.h"
#include "services/ads/AdsService.h"
#include "ui/screens/GameScreenWindowModel.h"
#include "ui/screens/GameScreenWindowView.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"

namespace UI::Windows {

/// The game screen, open from the level's start to its end: a won level closes it and opens
/// the victory window, a lost one the lose window.
class GameScreenWindowController final : public BaseWindowController<GameScreenWindowView> {
 public:
  using Inject = Engine::Di::Deps<GameScreenWindowModel&, Game::Level::GameController&, ShowWindowCommandProvider&,
                                  HideWindowCommandProvider&, Ads::AdsService&>;
  GameScreenWindowController(GameScreenWindowModel& gameScreenWindowModel, Game::Level::GameController& gameController,
                             ShowWindowCommandProvider& showWindowCommandProvider,
                             HideWindowCommandProvider& hideWindowCommandProvider, Ads::AdsService& adsService);

  /// Normal close of this screen, normal open of the victory window.
  void OnVictory();
  /// Normal close of this screen, normal open of the lose window.
  void OnLose();
  /// Asks for an interstitial at "main_screen" without waiting; no control calls it.
  void InterstitialButtonClick();

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  [[maybe_unused]] GameScreenWindowModel& gameScreenWindowModel;
  Game::Level::GameController& gameController;
  HideWindowCommandProvider& hideWindowCommandProvider;
  ShowWindowCommandProvider& showWindowCommandProvider;
  Ads::AdsService& adsService;
};

}  // namespace UI::Windows
