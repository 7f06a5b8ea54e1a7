#pragma once
#include <cstdint>
#include <type_traits>

#include "shared/shop/BaseUnlockService.h"

namespace QuorlinCommon::Shop {

/// Buys items with a spendable currency of the wallet: the item's CurrencyType, minus its Cost.
/// T is the type of the price the service takes: with the items' 32-bit integer it takes every
/// item (it does not look at the currency), with another type none. A refused payment calls back
/// false and changes nothing.
template <typename T>
class BaseUnlockWithSpendableService : public BaseUnlockService {
 public:
  using BaseUnlockService::BaseUnlockService;

  bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) override {
    if constexpr (!std::is_same_v<T, decltype(item->Cost())>) {
      return false;
    } else {
      const bool paid = UserProfileModel().TryUpdateWallet(item->CurrencyType(), -static_cast<double>(item->Cost()));
      if (paid) UnlockInternal(*item);
      if (callback) callback(paid);
      return true;
    }
  }
};

}  // namespace QuorlinCommon::Shop
