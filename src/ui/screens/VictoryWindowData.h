#pragma once
#include <cstdint>

namespace UI::Windows {

/// What the victory window shows: the level's coins and the scales' multiplier.
struct VictoryWindowData {
  std::int32_t Reward = 0;
  std::int32_t RewardMultiplier = 0;
};

}  // namespace UI::Windows
