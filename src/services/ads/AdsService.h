#pragma once
#include <string>

#include "engine/core/Async.h"

namespace Ads {

// A stand-in until the ads service with its pacing rules exists: it logs each call and shows nothing.
/// The game's ads service as the screens hold it.
class AdsService {
 public:
  /// Logs the request; the operation is already complete, with false (no advertisement shown).
  Engine::Async<bool> ShowInterstitialAwaitable(const std::string& placement);
};

}  // namespace Ads
