#pragma once
#include <cstdint>
#include <tuple>

#include "shared/save/SaveNames.h"

namespace QuorlinCommon::Quest {

/// Saved state of one achievement.
struct AchievementData {
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.Quest.Scripts.Data.AchievementData", SaveSystem::SHARED_MODULE};

  /// Progress towards the current stage's target.
  std::int32_t Value = 0;
  /// Kept in the file; always 0.
  std::int32_t OldValue = 0;
  /// The current stage = stages claimed; the stage count once the achievement is complete.
  std::int32_t Stage = 0;

  static auto Fields() {
    return std::tuple{SaveSystem::Field("Value", &AchievementData::Value),
                      SaveSystem::Field("OldValue", &AchievementData::OldValue),
                      SaveSystem::Field("Stage", &AchievementData::Stage)};
  }
  friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

}  // namespace QuorlinCommon::Quest
