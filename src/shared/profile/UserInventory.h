#pragma once
#include <string>

#include "shared/save/Record.h"

namespace QuorlinCommon::UserProfile {

/// Owned items and currency balances (file UserInventory.sav): item id or currency name →
/// count. Read and changed through BaseUserProfileModel.
class UserInventory final : public SaveSystem::Record<UserInventory> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.UserProfile.UserInventory", SaveSystem::SHARED_MODULE};
  using Items = SaveSystem::OrderedMap<std::string, double>;

  /// An empty inventory.
  void InitDefaultData() override { _inventoryItems = Items{}; }

  Items& InventoryItems() { return _inventoryItems; }
  const Items& InventoryItems() const { return _inventoryItems; }

 private:
  friend SaveSystem::FieldAccess;
  static auto Fields() { return std::tuple{SaveSystem::Field("_inventoryItems", &UserInventory::_inventoryItems)}; }

  Items _inventoryItems;
};

}  // namespace QuorlinCommon::UserProfile
