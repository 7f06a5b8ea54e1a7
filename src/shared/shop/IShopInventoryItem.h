#pragma once
#include <cstdint>
#include <string>

#include "shared/profile/IInventoryItem.h"

namespace QuorlinCommon::Shop {

/// An inventory item with its unlock kind and price.
class IShopInventoryItem : public UserProfile::IInventoryItem {
 public:
  /// A ShopCategory value.
  virtual std::int32_t CategoryId() const = 0;
  /// The price in CurrencyType units.
  virtual std::int32_t Cost() const = 0;
  /// A wallet currency ("coins", "keys"), or "reward" for items unlocked by a reward.
  virtual std::string CurrencyType() const = 0;
};

}  // namespace QuorlinCommon::Shop
