#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/IClaimCommand.h"

namespace QuorlinCommon::Quest {

class AchievementDataProvider;
class CurrencyContentMapper;

/// Pays the current stage of an achievement and moves to the next stage (value back to 0).
/// Pays only a ready stage: below the last and with the value at its target, so a second
/// claim before the row redraws, or a claim of a completed achievement, pays nothing.
class ClaimAchievementRewardCommand final : public IClaimCommand {
 public:
  using Inject = Engine::Di::Deps<AchievementDataProvider&, CurrencyContentMapper&>;
  ClaimAchievementRewardCommand(AchievementDataProvider& dataProvider, CurrencyContentMapper& contentMapper)
      : _dataProvider(dataProvider), _contentMapper(contentMapper) {}

  /// Raises "Not found saved data from achievement <id>" when the achievement has no entry,
  /// and the payer's error (nothing changed) when its reward has no payer.
  void Execute(const TaskData& data, Engine::Transform* from, Engine::Transform* to) override;

 private:
  AchievementDataProvider& _dataProvider;
  CurrencyContentMapper& _contentMapper;
};

}  // namespace QuorlinCommon::Quest
