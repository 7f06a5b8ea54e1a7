/*
 * Holds one integer, the level number, which starts at 0 and which callers move by relative steps
 * through ILevelProgressSaveable, while the save system reaches it through Fields().
 */
#pragma once
#include <cstdint>

#include "game/session/ILevelProgressSaveable.h"
#include "shared/save/Record.h"

namespace Game::Saves::Coins {

/// The saved level number (file LevelProgressData.sav).
class LevelProgressData final : public QuorlinCommon::SaveSystem::Record<LevelProgressData>, public ILevelProgressSaveable {
 public:
  static constexpr QuorlinCommon::SaveSystem::SerializedType TYPE{"Game.Saves.Coins.LevelProgressData",
                                                                  QuorlinCommon::SaveSystem::GAME_MODULE};

  /// Level 0.
  void InitDefaultData() override { levelNumber = 0; }

  std::int32_t LevelNumber() const override { return levelNumber; }
  void AddLevelNumber(std::int32_t value) override;
  // Subtracts by adding the two's complement of value, so the lowest int32 wraps instead of
  // overflowing. There is no floor at 0: removing 1 from 0 gives -1.
  void RemoveLevelNumber(std::int32_t value) override;

 private:
  friend QuorlinCommon::SaveSystem::FieldAccess;
  static auto Fields() { return std::tuple{QuorlinCommon::SaveSystem::Field("levelNumber", &LevelProgressData::levelNumber)}; }

  std::int32_t levelNumber = 0;
};

}  // namespace Game::Saves::Coins
