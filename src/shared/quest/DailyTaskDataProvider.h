#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/DailyQuestData.h"

namespace QuorlinCommon::Quest {

struct DailyQuestsConfig;

/// Draws a new daily set from the configuration, category by category, by weight.
class DailyTaskDataProvider {
 public:
  using Inject = Engine::Di::Deps<DailyQuestsConfig&>;
  explicit DailyTaskDataProvider(DailyQuestsConfig& config) : _config(config) {}

  /// A new set: task id → fresh progress, category by category in drawing order. Raises "Not
  /// enough tasks in the category" for a category with fewer items than its size. The previous
  /// set is offered but not used: yesterday's tasks may come again.
  DailyQuestData::Quests GetTasks(const DailyQuestData::Quests& archiveQuests) const;

 private:
  DailyQuestsConfig& _config;
};

}  // namespace QuorlinCommon::Quest
