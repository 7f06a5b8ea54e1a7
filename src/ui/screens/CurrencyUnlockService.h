#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"
#include "shared/shop/BaseUnlockWithSpendableService.h"

namespace UI::Windows {

/// The game's purchase with one spendable currency: it takes only items priced in that currency
/// (the module's base would take every item), then pays as the base does.
class CurrencyUnlockService : public QuorlinCommon::Shop::BaseUnlockWithSpendableService<std::int32_t> {
 public:
  CurrencyUnlockService(QuorlinCommon::UserProfile::BaseUserProfileModel& profile, std::string_view currency)
      : BaseUnlockWithSpendableService(profile), currency_(currency) {}

  bool Unlock(const std::shared_ptr<QuorlinCommon::Shop::IShopItem>& item, QuorlinCommon::Shop::UnlockCallback callback) override {
    if (item->CurrencyType() != currency_) return false;
    return BaseUnlockWithSpendableService::Unlock(item, std::move(callback));
  }

 protected:
  std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> ConvertGoodToInventory(const QuorlinCommon::Shop::IShopItem& item) override;

 private:
  std::string currency_;
};

}  // namespace UI::Windows
