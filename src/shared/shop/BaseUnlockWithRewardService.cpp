#include "shared/shop/BaseUnlockWithRewardService.h"

#include "shared/profile/Currencies.h"

namespace QuorlinCommon::Shop {

bool BaseUnlockWithRewardService::Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) {
  if (item->CurrencyType() != UserProfile::Currencies::REWARD) return false;
  if (_rewardManager.IsRewardAvailable()) {
    // The answer may come after the shop closed: the item is kept by the callback.
    _rewardManager.GetReward([this, item, callback = std::move(callback)](bool earned) {
      if (earned) UnlockInternal(*item);
      if (callback) callback(earned);
    });
  } else if (callback) {
    callback(false);
  }
  return true;
}

}  // namespace QuorlinCommon::Shop
