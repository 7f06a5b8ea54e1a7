#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/IClaimCommand.h"

namespace QuorlinCommon::Quest {

class CurrencyContentMapper;
class DailyQuestsDataProvider;

/// Pays a daily task's reward once: a task not in the current set, or claimed already, pays
/// nothing. A reward without a payer raises before the task is marked, so it stays claimable.
class ClaimDailyQuestRewardCommand final : public IClaimCommand {
 public:
  using Inject = Engine::Di::Deps<DailyQuestsDataProvider&, CurrencyContentMapper&>;
  ClaimDailyQuestRewardCommand(DailyQuestsDataProvider& dataProvider, CurrencyContentMapper& contentMapper)
      : _dataProvider(dataProvider), _contentMapper(contentMapper) {}

  void Execute(const TaskData& data, Engine::Transform* from, Engine::Transform* to) override;

 private:
  DailyQuestsDataProvider& _dataProvider;
  CurrencyContentMapper& _contentMapper;
};

}  // namespace QuorlinCommon::Quest
