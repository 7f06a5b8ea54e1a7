#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/Fields.h"
#include "shared/quest/CategoryData.h"
#include "shared/quest/RewardData.h"

namespace QuorlinCommon::Quest {

/// Designer data of the daily quests (asset "DailyQuests"): the interval between two sets, the
/// categories every set is drawn from, and the extra rewards that successive complete sets pay
/// in turn. Lookups are linear scans in designer order; the first match wins.
struct DailyQuestsConfig {
  /// Seconds from one issue of daily tasks to the next.
  std::int32_t RefreshInterval = 86400;
  std::vector<CategoryData> Categories;
  std::vector<RewardData> ExtraReward;

  /// The task with `taskId` in the first category listing it; raises "Not found data from
  /// daily task : <id>" when no category does.
  const TaskData& GetTaskById(std::int32_t taskId) const;
  /// The same lookup, or null.
  const TaskData* FindTaskById(std::int32_t taskId) const;
  /// Every task of every category whose trigger is `eventType`, drawn today or not, in
  /// designer order; false (and `tasks` untouched) when there is none.
  bool TryGetTasksByEventType(std::vector<const TaskData*>& tasks, EventType eventType) const;

  static void Describe(Engine::Fields<DailyQuestsConfig>& f) {
    f.Field("RefreshInterval", &DailyQuestsConfig::RefreshInterval)
        .Field("Categories", &DailyQuestsConfig::Categories)
        .Field("ExtraReward", &DailyQuestsConfig::ExtraReward);
  }
};

}  // namespace QuorlinCommon::Quest
