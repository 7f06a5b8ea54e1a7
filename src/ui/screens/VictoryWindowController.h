#pragma once
#include "engine/di/Deps.h"
#include "game/session/GameController.h"
#include "services/ads/AdsService.h"
#include "ui/screens/HudController.h"
#include "ui/screens/VictoryWindowModel.h"
#include "ui/screens/VictoryWindowView.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"

namespace UI::Windows {

/// The window of a won level: it shows the level's coins and multiplier (refilled on every
/// show) and hides the HUD while open; continue advances the session to the next level and
/// returns to the main screen.
class VictoryWindowController final : public BaseWindowController<VictoryWindowView> {
 public:
  using Inject = Engine::Di::Deps<VictoryWindowModel&, Ads::AdsService&, ShowWindowCommandProvider&,
                                  HideWindowCommandProvider&, Game::Level::GameController&, UI::Hud::HudController&>;
  VictoryWindowController(VictoryWindowModel& victoryWindowModel, Ads::AdsService& adsService,
                          ShowWindowCommandProvider& showWindowCommandProvider,
                          HideWindowCommandProvider& hideWindowCommandProvider,
                          Game::Level::GameController& gameController, UI::Hud::HudController& hudController);

  /// Fills the labels from the reward record, shows the view, hides the HUD.
  void ShowWindow() override;
  /// Hides the view, shows the HUD.
  void HideWindow() override;
  /// Next level, then normal close of this window and normal open of the main screen.
  void OnContinueClicked();

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  VictoryWindowModel& victoryWindowModel;
  [[maybe_unused]] Ads::AdsService& adsService;  // held, not used
  ShowWindowCommandProvider& showWindowCommandProvider;
  HideWindowCommandProvider& hideWindowCommandProvider;
  Game::Level::GameController& gameController;
  UI::Hud::HudController& hudController;
};

}  // namespace UI::Windows
