#pragma once
#include "app/support/SupportMessenger.h"
#include "engine/di/Deps.h"
#include "game/session/GameController.h"
#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsService.h"
#include "ui/screens/MainScreenWindowModel.h"
#include "ui/screens/MainScreenWindowView.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/HideWindowCommandProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"

namespace UI::Windows {

/// The main screen, open while a level waits for its first press: it slides the settings panel
/// open and shut, starts the support mail, and when the session starts the level it closes
/// itself and opens the game screen. It stays joined to the level start while closed.
class MainScreenWindowController final : public BaseWindowController<MainScreenWindowView> {
 public:
  using Inject = Engine::Di::Deps<MainScreenWindowModel&, Game::Level::GameController&, ShowWindowCommandProvider&,
                                  HideWindowCommandProvider&, Ads::AdsService&, Ads::AdsAvailableService&,
                                  Support::SupportMessenger&>;
  MainScreenWindowController(MainScreenWindowModel& mainScreenWindowModel, Game::Level::GameController& gameController,
                             ShowWindowCommandProvider& showWindowCommandProvider,
                             HideWindowCommandProvider& hideWindowCommandProvider, Ads::AdsService& adsService,
                             Ads::AdsAvailableService& adsAvailableService, Support::SupportMessenger& supportMessenger);

  /// Flips the panel state and animates the panel to it.
  void SettingsButtonClick();
  /// Starts the support mail and returns at once.
  void OnContactUsButtonClick();
  /// The session's level start: normal close of this screen, normal open of the game screen.
  void OnLevelStarted();

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  MainScreenWindowModel& mainScreenWindowModel;
  ShowWindowCommandProvider& showWindowCommandProvider;
  HideWindowCommandProvider& hideWindowCommandProvider;
  Game::Level::GameController& gameController;
  [[maybe_unused]] Ads::AdsService& adsService;                    // held, not used by this screen
  [[maybe_unused]] Ads::AdsAvailableService& adsAvailableService;  // held, not used by this screen
  Support::SupportMessenger& supportMessenger;
};

}  // namespace UI::Windows
