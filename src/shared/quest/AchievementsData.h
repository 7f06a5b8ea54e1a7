#pragma once
#include <cstdint>
#include <tuple>

#include "shared/quest/AchievementData.h"
#include "shared/save/Record.h"

namespace QuorlinCommon::Quest {

/// The achievements' saved state (file AchievementsData.sav): achievement id → its entry. An
/// achievement has an entry once an event has counted for it; nothing removes one.
class AchievementsData final : public SaveSystem::Record<AchievementsData> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.Quest.Scripts.Data.AchievementsData", SaveSystem::SHARED_MODULE};
  using Entries = SaveSystem::OrderedMap<std::int32_t, AchievementData>;

  void InitDefaultData() override { Achievements = Entries{}; }

  Entries Achievements;

  static auto Fields() { return std::tuple{SaveSystem::Field("Achievements", &AchievementsData::Achievements)}; }
};

}  // namespace QuorlinCommon::Quest
