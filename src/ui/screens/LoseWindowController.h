#pragma once
#include "engine/di/Deps.h"
#include "game/session/GameController.h"
#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsService.h"
#include "ui/screens/HudController.h"
#include "ui/screens/LoseWindowModel.h"
#include "ui/screens/LoseWindowView.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowModalWindowCommandProvider.h"

namespace UI::Windows {

/// The window of a lost level: it hides the HUD while open; restart closes it, opens the main
/// screen (a modal open) and then rebuilds the same level.
class LoseWindowController final : public BaseWindowController<LoseWindowView> {
 public:
  using Inject = Engine::Di::Deps<LoseWindowModel&, Ads::AdsService&, Game::Level::GameController&,
                                  HideWindowCommandProvider&, ShowModalWindowCommandProvider&,
                                  Ads::AdsAvailableService&, UI::Hud::HudController&>;
  LoseWindowController(LoseWindowModel& loseWindowModel, Ads::AdsService& adsService,
                       Game::Level::GameController& gameController, HideWindowCommandProvider& hideWindowCommandProvider,
                       ShowModalWindowCommandProvider& showModalWindowCommandProvider,
                       Ads::AdsAvailableService& adsAvailableService, UI::Hud::HudController& hudController);

  /// Shows the view, hides the HUD.
  void ShowWindow() override;
  /// Hides the view, shows the HUD.
  void HideWindow() override;
  /// Normal close of this window, modal open of the main screen, then the level again.
  void OnRestartButtonListener();

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  [[maybe_unused]] LoseWindowModel& loseWindowModel;
  [[maybe_unused]] Ads::AdsService& adsService;  // held, not used
  Game::Level::GameController& gameController;
  HideWindowCommandProvider& hideWindowCommandProvider;
  ShowModalWindowCommandProvider& showModalWindowCommandProvider;
  [[maybe_unused]] Ads::AdsAvailableService& adsAvailableService;  // held, not used
  UI::Hud::HudController& hudController;
};

}  // namespace UI::Windows
