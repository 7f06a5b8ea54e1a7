/*
 * Joins the device's connection state with the ads service's own answer for a placement.
 */
#include "services/ads/AdsAvailableService.h"

#include "engine/platform/Reachability.h"

namespace Ads {

bool AdsAvailableService::HasConnection() const {
  return Engine::Reachability::internetReachability() != Engine::NetworkReachability::NotReachable;
}

bool AdsAvailableService::IsInterstitialAvailable(const std::string& placement) const {
  // Both answers are taken afresh on each call, so a result may be outdated later.
  return HasConnection() && adsService.InterstitialAvailable(placement);
}

bool AdsAvailableService::IsRewardedAvailable(const std::string& placement) const {
  return HasConnection() && adsService.RewardedAvailable(placement);
}

}  // namespace Ads
