/*
 * Resolves the payer first, then asks the provider for the claim, and pays only when the provider
 * grants it.
 */
#include "shared/quest/ClaimExtraRewardCommand.h"

#include "shared/quest/CurrencyContentMapper.h"
#include "shared/quest/DailyQuestsDataProvider.h"

namespace QuorlinCommon::Quest {

void ClaimExtraRewardCommand::Execute(const RewardData& rewardData, Engine::Transform*, Engine::Transform*) {
  ICurrencyMapper& payer = _contentMapper.GetPayer(rewardData);
  if (_dataProvider.TryGetExtraReward()) payer.Apply(rewardData);
}

}  // namespace QuorlinCommon::Quest
