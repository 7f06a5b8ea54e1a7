#pragma once
#include "shared/shop/BaseUnlockService.h"
#include "shared/shop/IRewardManager.h"

namespace QuorlinCommon::Shop {

/// Unlocks "reward" items through the reward manager: takes every such item, and unlocks it when
/// the reward is earned; without a reward available it calls back false at once.
class BaseUnlockWithRewardService : public BaseUnlockService {
 public:
  BaseUnlockWithRewardService(UserProfile::BaseUserProfileModel& userProfileModel, IRewardManager& rewardManager)
      : BaseUnlockService(userProfileModel), _rewardManager(rewardManager) {}

  bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) override;

 private:
  IRewardManager& _rewardManager;
};

}  // namespace QuorlinCommon::Shop
