#pragma once
#include <memory>

#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/IInventoryItem.h"
#include "shared/shop/IUnlockService.h"

namespace QuorlinCommon::Shop {

/// Base of the unlock services: an unlocked item goes into the player's inventory.
class BaseUnlockService : public IUnlockService {
 public:
  explicit BaseUnlockService(UserProfile::BaseUserProfileModel& userProfileModel) : _userProfileModel(userProfileModel) {}

  bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) override = 0;
  UserProfile::BaseUserProfileModel& UserProfileModel() const { return _userProfileModel; }

 protected:
  /// The inventory entry a shop item becomes; for the concrete service's own use.
  virtual std::shared_ptr<UserProfile::IInventoryItem> ConvertGoodToInventory(const IShopItem& item) = 0;
  /// Adds one of the item to the player's inventory, which rebuilds every following shop model.
  void UnlockInternal(const IShopItem& item) { _userProfileModel.AddItem(item.InventoryId(), 1); }

 private:
  UserProfile::BaseUserProfileModel& _userProfileModel;
};

}  // namespace QuorlinCommon::Shop
