#pragma once
#include "engine/core/Event.h"

namespace QuorlinCommon::RateUs {

/// The platform's flavour of the prompt.
class IRateUs {
 public:
  virtual ~IRateUs() = default;
  /// Raised when the player has rated.
  virtual Engine::Event<>& OnRateApp() = 0;
  /// Despite its name: runs the prompt (the player counts as rated only through OnRateApp).
  virtual void MarkRated() = 0;
};

}  // namespace QuorlinCommon::RateUs
