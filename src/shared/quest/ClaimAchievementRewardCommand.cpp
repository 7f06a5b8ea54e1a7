/*
 * Checks the saved entry against the configured stage, pays that stage's reward, then advances the
 * entry in place through the provider's pointer.
 */
#include "shared/quest/ClaimAchievementRewardCommand.h"

#include <string>

#include "engine/core/Error.h"
#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/CurrencyContentMapper.h"

namespace QuorlinCommon::Quest {

void ClaimAchievementRewardCommand::Execute(const TaskData& data, Engine::Transform*, Engine::Transform*) {
  AchievementData* entry = nullptr;
  if (!_dataProvider.TryGetAchievement(data.Id, entry))
    throw Engine::Error("Not found saved data from achievement " + std::to_string(data.Id));
  const auto stages = static_cast<std::int32_t>(data.ConditionData.size());
  const bool ready = entry->Stage >= 0 && entry->Stage < stages && entry->Value >= data.Target(entry->Stage);
  // A stage with no reward listed for it is neither paid nor advanced.
  if (!ready || static_cast<std::size_t>(entry->Stage) >= data.RewardData.size()) return;
  const RewardData& reward = data.RewardData[static_cast<std::size_t>(entry->Stage)];
  _contentMapper.GetPayer(reward).Apply(reward);
  // Changed only after paying. Any surplus is dropped: Value 12 at a target of 10 becomes 0 for
  // the next stage.
  entry->Value = 0;
  entry->Stage += 1;
}

}  // namespace QuorlinCommon::Quest
