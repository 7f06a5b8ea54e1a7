#pragma once
#include <string>

#include "engine/di/Deps.h"
#include "services/ads/AdsService.h"

namespace Ads {

/// The ads service's availability with a network-connection check, for screens: offline it
/// answers false without asking the service. Frame thread only.
class AdsAvailableService {
 public:
  using Inject = Engine::Di::Deps<AdsService&>;
  explicit AdsAvailableService(AdsService& adsService) : adsService(adsService) {}

  /// The engine reports any reachability other than not reachable.
  bool HasConnection() const;
  bool IsInterstitialAvailable(const std::string& placement) const;
  bool IsRewardedAvailable(const std::string& placement) const;

 private:
  AdsService& adsService;
};

}  // namespace Ads
