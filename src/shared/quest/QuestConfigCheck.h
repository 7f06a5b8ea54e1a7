#pragma once
#include <string>
#include <vector>

#include "shared/quest/AchievementsConfig.h"
#include "shared/quest/DailyQuestsConfig.h"

namespace QuorlinCommon::Quest {

/// The designer-data rules the quests rely on, checked once when the configurations are bound:
/// every task has a stage and a reward, an achievement a reward per stage, a category enough
/// distinct tasks, and a daily id belongs to one category only.
class QuestConfigCheck {
 public:
  /// Every broken rule, one line each, naming the asset and the place in it.
  static std::vector<std::string> Problems(const AchievementsConfig& achievements, const DailyQuestsConfig& daily);
  /// Logs each problem as an error (the quests then fail where the rule is needed, not here).
  static void Report(const AchievementsConfig& achievements, const DailyQuestsConfig& daily);
};

}  // namespace QuorlinCommon::Quest
