#pragma once
#include <functional>
#include <memory>

#include "shared/shop/IShopItem.h"

namespace QuorlinCommon::Shop {

/// Called once with true when the item was unlocked, false when it was not.
using UnlockCallback = std::function<void(bool)>;

/// One way of unlocking items. The unlock manager offers a locked item to its services in order.
class IUnlockService {
 public:
  virtual ~IUnlockService() = default;
  /// True when the service takes the item (it is of the kind it handles), whether or not the
  /// unlock succeeds: it then calls `callback` (if given) exactly once, now or later, on the frame
  /// thread. False, without calling back, when the item is not its kind.
  virtual bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) = 0;
};

}  // namespace QuorlinCommon::Shop
