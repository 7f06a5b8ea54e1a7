#pragma once
#include <cstdint>

namespace Game::Level {

/// The end-of-level report of a level controller; made fresh for every report.
struct LevelFinishData {
  /// Coins the wallet gained between the start of the level and its end.
  std::int32_t CoinsCount = 0;
};

}  // namespace Game::Level
