/*
 * Turns a shop item into an inventory item built from the shop item's inventory id alone.
 */
#include "ui/screens/CurrencyUnlockService.h"

#include "ui/screens/ShopInventoryItem.h"

namespace UI::Windows {

std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> CurrencyUnlockService::ConvertGoodToInventory(
    const QuorlinCommon::Shop::IShopItem& item) {
  return std::make_shared<ShopInventoryItem>(item.InventoryId());
}

}  // namespace UI::Windows
