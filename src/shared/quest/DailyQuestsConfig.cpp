/*
 * Searches the configured categories for tasks, either by id or by trigger event. The pointers and
 * references handed out point into the Categories vectors, so they hold only while those vectors
 * are not changed.
 */
#include "shared/quest/DailyQuestsConfig.h"

#include <string>

#include "engine/core/Error.h"

namespace QuorlinCommon::Quest {

const TaskData* DailyQuestsConfig::FindTaskById(std::int32_t taskId) const {
  for (const CategoryData& category : Categories)
    for (const CategoryItemData& item : category.Items)
      if (item.TaskData.Id == taskId) return &item.TaskData;
  return nullptr;
}

const TaskData& DailyQuestsConfig::GetTaskById(std::int32_t taskId) const {
  if (const TaskData* task = FindTaskById(taskId)) return *task;
  throw Engine::Error("Not found data from daily task : " + std::to_string(taskId));
}

// Matches are gathered in a local list that replaces the caller's whole list only on success;
// earlier entries are not kept.
bool DailyQuestsConfig::TryGetTasksByEventType(std::vector<const TaskData*>& tasks, EventType eventType) const {
  std::vector<const TaskData*> found;
  for (const CategoryData& category : Categories)
    for (const CategoryItemData& item : category.Items)
      if (item.TaskData.TriggerData.EventType == eventType) found.push_back(&item.TaskData);
  if (found.empty()) return false;
  tasks = std::move(found);
  return true;
}

}  // namespace QuorlinCommon::Quest
