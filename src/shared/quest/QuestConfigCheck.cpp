/*
 * Walks both quest configurations and turns each broken rule into a line of text that names the
 * asset and the index path of the entry. Problems gathers the lines without logging or stopping at
 * the first one, and Report sends them to the log.
 */
#include "shared/quest/QuestConfigCheck.h"

#include <set>

#include "engine/core/Log.h"

namespace QuorlinCommon::Quest {

namespace {

// Rules shared by achievements and daily tasks; an entry that lacks both lists adds two lines.
void CheckTask(const TaskData& task, const std::string& where, std::vector<std::string>& problems) {
  if (task.ConditionData.empty()) problems.push_back(where + ": task " + std::to_string(task.Id) + " has no ConditionData");
  if (task.RewardData.empty()) problems.push_back(where + ": task " + std::to_string(task.Id) + " has no RewardData");
}

}  // namespace

std::vector<std::string> QuestConfigCheck::Problems(const AchievementsConfig& achievements, const DailyQuestsConfig& daily) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < achievements.TasksData.size(); ++i) {
    const TaskData& task = achievements.TasksData[i];
    const std::string where = "Achievements: /TasksData/" + std::to_string(i);
    CheckTask(task, where, problems);
    // Stages and rewards are paired by count: 3 conditions with 2 rewards give "has 3 stages but 2
    // rewards".
    if (task.RewardData.size() != task.ConditionData.size())
      problems.push_back(where + ": achievement " + std::to_string(task.Id) + " has " + std::to_string(task.ConditionData.size()) +
                         " stages but " + std::to_string(task.RewardData.size()) + " rewards");
  }
  // Declared outside the category loop, so an id repeated within one category or across two is
  // caught.
  std::set<std::int32_t> dailyIds;
  for (std::size_t c = 0; c < daily.Categories.size(); ++c) {
    const CategoryData& category = daily.Categories[c];
    const std::string where = "DailyQuests: /Categories/" + std::to_string(c);
    // The count is cast to a signed type so that a negative Size does not wrap to a huge number.
    // Size 3 with 2 items is reported, with 3 items it passes.
    if (static_cast<std::int64_t>(category.Items.size()) < category.Size)
      problems.push_back(where + ": Size " + std::to_string(category.Size) + " but " + std::to_string(category.Items.size()) + " items");
    for (std::size_t i = 0; i < category.Items.size(); ++i) {
      const TaskData& task = category.Items[i].TaskData;
      const std::string at = where + "/Items/" + std::to_string(i) + "/TaskData";
      CheckTask(task, at, problems);
      // insert fails on an id already seen, so the later entry is the one reported.
      if (!dailyIds.insert(task.Id).second) problems.push_back(at + ": daily task id " + std::to_string(task.Id) + " is listed twice");
    }
  }
  return problems;
}

void QuestConfigCheck::Report(const AchievementsConfig& achievements, const DailyQuestsConfig& daily) {
  for (const std::string& problem : Problems(achievements, daily)) Engine::Log::Error("quest", problem);
}

}  // namespace QuorlinCommon::Quest
