#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdNetworkSettings.h"

namespace Ads {

/// A developer's script for a run's advertising, read from the JSON file of --ads: how the
/// simulated network behaves in place of its settings, and requests the game itself never makes
/// (no control of the game asks for an advertisement), so that one can be seen on screen:
///
///   {"network": {"interstitialFill": 0, "loadDelay": 0.5, "failWhileShownAfter": 2},
///    "requests": [{"on": "GameScreen", "interstitial": "main_screen"},
///                 {"at": 30, "rewarded": "main_screen"},
///                 {"at": 4, "window": "NoAds"}]}
///
/// "network" may set any member of AdNetworkBehaviour (not the application keys). A request is
/// made once, "at" a game time in seconds or "on" the frame a window (named as the report names
/// it: "GameScreen", "MainScreen"...) comes on top of the window stack; it asks for an
/// "interstitial" or a "rewarded" advertisement at a placement, or opens a "window" modally (the
/// no-ads window, "NoAds").
struct AdsScenario {
  /// A scenario is a few lines; anything near this is not one.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 10;

  struct Request {
    std::optional<double> at;  // game seconds
    std::string on;            // a window's report name
    enum class Kind { Interstitial, Rewarded, Window } kind = Kind::Interstitial;
    std::string placement;  // Interstitial, Rewarded
    std::string window;     // Window: "NoAds"
  };

  /// The members of AdNetworkBehaviour the scenario sets, over the network's settings.
  struct NetworkChanges {
    std::optional<double> interstitialFill, rewardedFill, bannerFill, loadDelay, interstitialSeconds, rewardedSeconds,
        rewardLag, failWhileShownAfter, autoCloseAfter;
    std::optional<std::uint32_t> seed;
    void ApplyTo(AdNetworkBehaviour& behaviour) const;
  };

  NetworkChanges network;
  std::vector<Request> requests;

  /// Reads a scenario; a fault is raised as Engine::DataError naming `file` and the place.
  static AdsScenario Parse(std::string_view text, const std::string& file);
  /// Parse of a file (a regular file or a pipe, at most kMaxFileBytes); a file that cannot be
  /// read is a DataError too.
  static AdsScenario Load(const std::string& file);

  /// The scenario of the current runtime's run, or null (no --ads: the network as its settings
  /// say, and no scripted request). Set before the project context starts.
  static const AdsScenario* ForRun();
  static void SetForRun(std::optional<AdsScenario> scenario);
};

}  // namespace Ads
