#include "services/ads/AdsService.h"

#include "engine/core/Log.h"

namespace Ads {

Engine::Async<bool> AdsService::ShowInterstitialAwaitable(const std::string& placement) {
  Engine::Log::Info("ads", "Interstitial requested for \"" + placement + "\"; no ad network yet");
  return Engine::Async<bool>::FromResult(false);
}

}  // namespace Ads
