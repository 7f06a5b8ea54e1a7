#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/shop/BaseUnlockWithRewardService.h"

namespace UI::Windows {

/// Unlocks "reward" items through the reward manager (the game's: a rewarded advertisement).
class RewardUnlockService final : public QuorlinCommon::Shop::BaseUnlockWithRewardService {
 public:
  using Inject = Engine::Di::Deps<QuorlinCommon::UserProfile::BaseUserProfileModel&, QuorlinCommon::Shop::IRewardManager&>;
  using BaseUnlockWithRewardService::BaseUnlockWithRewardService;

 protected:
  std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> ConvertGoodToInventory(const QuorlinCommon::Shop::IShopItem& item) override;
};

}  // namespace UI::Windows
