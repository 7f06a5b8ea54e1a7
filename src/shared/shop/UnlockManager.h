#pragma once
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/shop/IUnlockService.h"

namespace QuorlinCommon::Shop {

/// Unlocks shop items: an owned item at once, a locked one through the first unlock service
/// (in binding order) that takes it. One shared instance; frame thread.
class UnlockManager {
 public:
  using Inject = Engine::Di::Deps<UserProfile::BaseUserProfileModel&, std::vector<IUnlockService*>>;
  UnlockManager(UserProfile::BaseUserProfileModel& profileModel, std::vector<IUnlockService*> unlockService)
      : _profileModel(profileModel), _unlockService(std::move(unlockService)) {}

  /// True when the player does not own the item (the designer's flag is not looked at).
  bool IsLocked(const IShopItem& item) const { return !_profileModel.HasItem(item.InventoryId()); }
  /// An owned item calls back true at once; a locked one goes to the first service that takes
  /// it (which calls back); when none does, calls back false and returns false.
  bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback);

 private:
  UserProfile::BaseUserProfileModel& _profileModel;
  std::vector<IUnlockService*> _unlockService;
};

}  // namespace QuorlinCommon::Shop
