/*
 * Finds achievements by trigger with a scan in list order; the results point into TasksData, so
 * they hold only while that vector is unchanged.
 */
#include "shared/quest/AchievementsConfig.h"

#include "engine/core/Error.h"

namespace QuorlinCommon::Quest {

const TaskData& AchievementsConfig::GetAchievementByType(EventType eventType) const {
  // Stops at the first match, so later tasks with the same trigger are found only by
  // GetAchievementsByType.
  for (const TaskData& task : TasksData)
    if (task.TriggerData.EventType == eventType) return task;
  throw Engine::Error("Not found achievement data from trigger : " + EventTypeName(eventType));
}

std::vector<const TaskData*> AchievementsConfig::GetAchievementsByType(EventType eventType) const {
  std::vector<const TaskData*> found;
  for (const TaskData& task : TasksData)
    if (task.TriggerData.EventType == eventType) found.push_back(&task);
  return found;
}

}  // namespace QuorlinCommon::Quest
