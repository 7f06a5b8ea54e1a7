#pragma once
#include <cstdint>

namespace Game::Saves::Coins {

/// The saved index of the level to play next.
class ILevelProgressSaveable {
 public:
  virtual ~ILevelProgressSaveable() = default;
  /// Index into the level list, from 0.
  virtual std::int32_t LevelNumber() const = 0;
  /// Adds `value`; no bounds (the game session keeps the number in range).
  virtual void AddLevelNumber(std::int32_t value) = 0;
  /// Subtracts `value`; no bounds.
  virtual void RemoveLevelNumber(std::int32_t value) = 0;
};

}  // namespace Game::Saves::Coins
