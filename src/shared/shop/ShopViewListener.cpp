/*
 * Writes each shop screen event to the log and does nothing more with it; a derived listener can
 * replace the page and category reports, while the other two are not virtual.
 */
#include "shared/shop/ShopViewListener.h"

#include "engine/core/Log.h"
#include "shared/shop/ShopListElement.h"

namespace QuorlinCommon::Shop {

void ShopViewListener::OnShopInventoryUpdated() { Engine::Log::Info("shop", "Shop Initialized"); }

void ShopViewListener::OnSelectShopListElement(const std::string& inventoryCategory, const ShopListElement& element) {
  // The id is left empty when the cell shows no item.
  Engine::Log::Info("shop", "Element selected cid:" + inventoryCategory + ", iid:" + (element.Item() ? element.Item()->InventoryId() : ""));
}

void ShopViewListener::OnPageChanged(int page, int category) {
  Engine::Log::Info("shop", "Page changed " + std::to_string(page) + ", category " + std::to_string(category));
}

void ShopViewListener::OnInventoryCategorySelected(const std::string& categoryInventoryId) {
  Engine::Log::Info("shop", "Category selected " + categoryInventoryId);
}

}  // namespace QuorlinCommon::Shop
