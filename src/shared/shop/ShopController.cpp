/*
 * Links one shop view with one model. Opening loads the view's inventory and fills the view; later
 * rebuilds of the model refill it through an event; closing empties the shared view slot, which
 * unlock callbacks also read. Selection and category changes are passed straight to the model.
 */
#include "shared/shop/ShopController.h"

#include "engine/core/Random.h"
#include "shared/shop/ShopView.h"

namespace QuorlinCommon::Shop {

ShopController::ShopController(std::shared_ptr<ShopModel> shopModel, UnlockManager& unlockManager)
    : shopModel(std::move(shopModel)), unlockManager(unlockManager) {}

void ShopController::Open(ShopView& view) {
  *shopView = &view;
  shopModel->Initialize(view.ShopInventoryCategory());
  // Joined after Initialize, so the load in there does not reach this controller and the call
  // below does the first fill.
  shopModel->OnInventoryUpdated.Join(this, &ShopController::ListShopItems);
  ListShopItems();
}

void ShopController::Close() {
  *shopView = nullptr;
  shopModel->Dispose();
}

void ShopController::ListShopItems() {
  if (ShopView* view = *shopView) view->FillContentList(shopModel->CategorizedInventory(), shopModel->SelectedItem());
}

void ShopController::OnItemSelected(const std::shared_ptr<IShopItem>& item) { shopModel->SetSelectedItem(item); }

void ShopController::SelectInventoryCategory(const std::string& id) { shopModel->LoadCategoryInventory(id); }

void ShopController::UnlockItem(const std::shared_ptr<IShopItem>& item) {
  if (!item || !item->IsLocked()) return;
  // The item is looked up by id in the rebuilt lists: the unlock replaced the model's copies.
  unlockManager.Unlock(item, [view = std::weak_ptr<ShopView*>(shopView), item](bool unlocked) {
    auto open = view.lock();
    if (unlocked && open && *open) (*open)->SelectItem(*item);
  });
}

void ShopController::UnlockRandomWithReward() {
  ShopModel::Goods locked = shopModel->LockedForRewardItems();
  if (locked.empty()) return;
  // With 3 locked items the call is Range(0, 3), and the index has to be 0, 1 or 2.
  UnlockItem(locked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))]);
}

}  // namespace QuorlinCommon::Shop
