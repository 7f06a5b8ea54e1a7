#include "game/session/LevelProgressData.h"

namespace Game::Saves::Coins {
namespace {

// The number comes from a file, so it can be anything: wrap around instead of overflowing.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void LevelProgressData::AddLevelNumber(std::int32_t value) { levelNumber = WrappingAdd(levelNumber, value); }

void LevelProgressData::RemoveLevelNumber(std::int32_t value) {
  levelNumber = WrappingAdd(levelNumber, static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)));
}

}  // namespace Game::Saves::Coins
