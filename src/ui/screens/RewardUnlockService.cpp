/*
 * Overrides the base service's conversion step, so that an unlocked shop item becomes a new
 * ShopInventoryItem carrying just its inventory id.
 */
#include "ui/screens/RewardUnlockService.h"

#include "ui/screens/ShopInventoryItem.h"

namespace UI::Windows {

std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> RewardUnlockService::ConvertGoodToInventory(
    const QuorlinCommon::Shop::IShopItem& item) {
  return std::make_shared<ShopInventoryItem>(item.InventoryId());
}

}  // namespace UI::Windows
