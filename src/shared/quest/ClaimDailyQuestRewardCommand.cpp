/*
 * Finds the reward and its payer first, and only then asks the provider to mark the task, paying
 * if it agrees.
 */
#include "shared/quest/ClaimDailyQuestRewardCommand.h"

#include "engine/core/Error.h"
#include "shared/quest/CurrencyContentMapper.h"
#include "shared/quest/DailyQuestsDataProvider.h"

namespace QuorlinCommon::Quest {

void ClaimDailyQuestRewardCommand::Execute(const TaskData& data, Engine::Transform*, Engine::Transform*) {
  if (data.RewardData.empty()) throw Engine::Error("Daily task " + std::to_string(data.Id) + " has no reward");
  // Only the first reward is paid; the check above keeps front() off an empty list.
  const RewardData& reward = data.RewardData.front();
  ICurrencyMapper& payer = _contentMapper.GetPayer(reward);
  if (_dataProvider.TryGetReward(data.Id)) payer.Apply(reward);
}

}  // namespace QuorlinCommon::Quest
