#pragma once
#include <vector>

#include "engine/data/Fields.h"
#include "shared/quest/TaskData.h"

namespace QuorlinCommon::Quest {

/// Designer data of the achievements (asset "Achievements"), in the order the list shows them.
struct AchievementsConfig {
  std::vector<TaskData> TasksData;

  /// The first achievement whose trigger is `eventType`; raises "Not found achievement data
  /// from trigger : <type name>" when there is none.
  const TaskData& GetAchievementByType(EventType eventType) const;
  /// Every achievement whose trigger is `eventType`, in order; empty when none.
  std::vector<const TaskData*> GetAchievementsByType(EventType eventType) const;

  static void Describe(Engine::Fields<AchievementsConfig>& f) { f.Field("TasksData", &AchievementsConfig::TasksData); }
};

}  // namespace QuorlinCommon::Quest
