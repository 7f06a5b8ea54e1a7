#pragma once
#include <cstdint>

namespace QuorlinCommon::RateUs {

/// The game's measure of engagement, compared with RateUsConfig::Value. Bound by the game.
class IRateConditionalProvider {
 public:
  virtual ~IRateConditionalProvider() = default;
  virtual std::int32_t GetConditionalValue() = 0;
};

}  // namespace QuorlinCommon::RateUs
