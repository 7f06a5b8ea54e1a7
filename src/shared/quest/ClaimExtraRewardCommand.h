#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/IClaimExtraRewardCommand.h"

namespace QuorlinCommon::Quest {

class CurrencyContentMapper;
class DailyQuestsDataProvider;

/// Pays the set's extra reward once per set and moves to the next extra reward. A reward
/// without a payer raises before anything is marked.
class ClaimExtraRewardCommand final : public IClaimExtraRewardCommand {
 public:
  using Inject = Engine::Di::Deps<DailyQuestsDataProvider&, CurrencyContentMapper&>;
  ClaimExtraRewardCommand(DailyQuestsDataProvider& dataProvider, CurrencyContentMapper& contentMapper)
      : _dataProvider(dataProvider), _contentMapper(contentMapper) {}

  void Execute(const RewardData& rewardData, Engine::Transform* from, Engine::Transform* to) override;

 private:
  DailyQuestsDataProvider& _dataProvider;
  CurrencyContentMapper& _contentMapper;
};

}  // namespace QuorlinCommon::Quest
