#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace Engine {
class DataNode;
}

namespace Ads {

/// How the simulated ad network behaves: what fills, how long loads and shows take, and what
/// goes wrong. Designer data (settings/AdNetworkSettings.json); a run's --ads scenario may
/// replace any of it but the keys.
struct AdNetworkBehaviour {
  double interstitialFill = 1.0;  // share of interstitial loads that get an advertisement, 0 to 1
  double rewardedFill = 1.0;      // likewise for rewarded advertisements
  double bannerFill = 1.0;        // likewise for banners
  double loadDelay = 1.0;         // real seconds from a load request to its answer
  double interstitialSeconds = 5.0;  // the interstitial's countdown
  double rewardedSeconds = 10.0;     // watched this long, a rewarded advertisement earns its reward
  double rewardLag = 0.0;  // seconds after the close at which an earned reward is reported (0: at once when earned)
  double failWhileShownAfter = -1.0;  // seconds into a show at which it fails on screen (below 0: never)
  double autoCloseAfter = -1.0;  // seconds into a show at which the network closes it itself (below 0: never)
  std::uint32_t seed = 1;        // the fill draws' sequence, so runs repeat
};

/// The simulated network's settings: its behaviour, and the application keys the ad network
/// issued for the game, one per platform (8 lowercase hexadecimal characters each). The keys are
/// configuration, handed to the network at start and never written to the log.
struct AdNetworkSettings : AdNetworkBehaviour {
  std::string ironSourceIosKey;
  std::string ironSourceAndroidKey;

  static void Describe(Engine::Fields<AdNetworkSettings>& f);
  /// Both keys are given and well formed; shares lie in 0…1; times are not negative.
  static void Check(const AdNetworkSettings& settings, const Engine::DataNode& root);
  /// True for 8 lowercase hexadecimal characters.
  static bool IsAppKey(const std::string& key);
};

}  // namespace Ads
