/*
 * Settles owned items itself and offers locked ones to the unlock services in turn.
 */
#include "shared/shop/UnlockManager.h"

namespace QuorlinCommon::Shop {

bool UnlockManager::Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) {
  if (!IsLocked(*item)) {
    if (callback) callback(true);
    return true;
  }
  // A service that returns false must not have called back, since the next one gets the same
  // callback.
  for (IUnlockService* service : _unlockService)
    if (service->Unlock(item, callback)) return true;
  if (callback) callback(false);
  return false;
}

}  // namespace QuorlinCommon::Shop
