#include "shared/quest/DailyTaskDataProvider.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "shared/quest/DailyQuestsConfig.h"

namespace QuorlinCommon::Quest {

namespace {

bool IsChosen(const std::vector<const TaskData*>& chosen, const TaskData& task) {
  return std::find(chosen.begin(), chosen.end(), &task) != chosen.end();
}

// One draw of a category: r in [1, total] lands on the first item whose running weight reaches
// it, or the next unchosen item after that one. When every item from there on is chosen, the
// first unchosen item in designer order is taken, so every draw adds a task (weights of 1 alone
// would never reach some items and the loop would not end).
const TaskData& DrawOne(const CategoryData& category, const std::vector<const TaskData*>& chosen) {
  std::int64_t total = 0;
  for (const CategoryItemData& item : category.Items) total += item.Weight;
  const float r = Engine::Random::Range(1.0f, static_cast<float>(total));
  std::int64_t running = 0;
  for (const CategoryItemData& item : category.Items) {
    running += item.Weight;
    if (static_cast<float>(running) >= r && !IsChosen(chosen, item.TaskData)) return item.TaskData;
  }
  for (const CategoryItemData& item : category.Items)
    if (!IsChosen(chosen, item.TaskData)) return item.TaskData;
  throw Engine::Error("Not enough tasks in the category");
}

}  // namespace

DailyQuestData::Quests DailyTaskDataProvider::GetTasks(const DailyQuestData::Quests&) const {
  DailyQuestData::Quests result;
  for (const CategoryData& category : _config.Categories) {
    if (static_cast<std::int64_t>(category.Items.size()) < category.Size) throw Engine::Error("Not enough tasks in the category");
    std::vector<const TaskData*> chosen;
    while (static_cast<std::int64_t>(chosen.size()) < category.Size) chosen.push_back(&DrawOne(category, chosen));
    for (const TaskData* task : chosen) {
      if (result.Contains(task->Id))
        throw Engine::Error("Daily task " + std::to_string(task->Id) + " is drawn in two categories");
      result.Set(task->Id, QuestData{});
    }
  }
  return result;
}

}  // namespace QuorlinCommon::Quest
