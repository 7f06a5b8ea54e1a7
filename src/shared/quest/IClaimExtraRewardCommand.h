#pragma once
#include "shared/quest/RewardData.h"

namespace Engine {
class Transform;
}

namespace QuorlinCommon::Quest {

/// Claims the daily set's extra reward (the one the window showed).
class IClaimExtraRewardCommand {
 public:
  virtual ~IClaimExtraRewardCommand() = default;
  virtual void Execute(const RewardData& rewardData, Engine::Transform* from, Engine::Transform* to) = 0;
};

}  // namespace QuorlinCommon::Quest
