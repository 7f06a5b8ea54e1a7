/*
 * Merges one configured shop inventory with the player's ownership into fresh item copies, kept
 * both as a flat list and grouped by unlock kind. Loading a category picks the designer list, and
 * LoadInventory rebuilds both lists from it, then tells the observers. Equipping goes to the
 * profile under the current category id, which SelectedItem reads back.
 */
#include "shared/shop/ShopModel.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "shared/shop/ShopGoodData.h"

namespace QuorlinCommon::Shop {

ShopModel::ShopModel(UserProfile::BaseUserProfileModel& userProfileModel, ShopConfiguration& configuration)
    : ShopModel(userProfileModel, configuration.ShopInventories()) {}

ShopModel::ShopModel(UserProfile::BaseUserProfileModel& userProfileModel, std::vector<IShopInventory*> shopInventories)
    : userProfileModel(userProfileModel), shopInventories(std::move(shopInventories)) {}

ShopModel::~ShopModel() {
  // Covers a model destroyed without Dispose; the profile's event would otherwise still refer to
  // it.
  if (following_) userProfileModel.OnInventoryUpdated.Leave(this, &ShopModel::LoadInventory);
}

void ShopModel::Initialize(const std::string& categoryInventoryId) {
  // The load comes first: an unknown id throws before the model joins the profile's event.
  LoadCategoryInventory(categoryInventoryId);
  userProfileModel.OnInventoryUpdated.Join(this, &ShopModel::LoadInventory);
  following_ = true;
}

void ShopModel::Dispose() {
  OnInventoryUpdated.Clear();
  if (following_) userProfileModel.OnInventoryUpdated.Leave(this, &ShopModel::LoadInventory);
  following_ = false;
  // Lets a later Initialize with the same id load again instead of returning early.
  currentInventoryCategoryId.reset();
}

void ShopModel::LoadCategoryInventory(const std::string& inventoryCategoryId) {
  if (currentInventoryCategoryId == inventoryCategoryId) return;
  const IShopInventory* found = nullptr;
  for (const IShopInventory* shopInventory : shopInventories)
    if (shopInventory->СategoryId() == inventoryCategoryId) {
      found = shopInventory;
      break;
    }
  if (!found) throw Engine::Error("No shop inventory \"" + inventoryCategoryId + "\" in the shop configuration");
  currentInventoryCategoryId = inventoryCategoryId;
  // Points into the configured inventory without owning it, so that inventory has to outlive its
  // use here.
  currentShopInventory = &found->Inventory();
  LoadInventory();
}

void ShopModel::LoadInventory() {
  categorizedInventory.clear();
  Goods goods;
  CategorizedGoods categorized;
  if (currentShopInventory)
    for (const ShopGoodData& data : *currentShopInventory) {
      auto good = std::make_shared<InventoryGood>();
      good->inventoryId = data.InventoryId();
      good->categoryId = data.CategoryId();
      good->cost = data.Cost();
      good->currencyType = data.CurrencyType();
      good->icon = data.Icon();
      good->previewPrefab = data.PreviewPrefab();
      // A designer-locked item opens once owned; one listed as unlocked stays so even when not
      // owned.
      good->isLocked = data.IsLocked() && !userProfileModel.HasItem(good->inventoryId);
      // Kinds 0, 1, 0 give two groups: 0 with the first and third items, then 1 with the second.
      // The groups share their item objects with the flat list.
      auto kind = std::find_if(categorized.begin(), categorized.end(), [&](const auto& k) { return k.first == good->categoryId; });
      if (kind == categorized.end()) kind = categorized.insert(categorized.end(), {good->categoryId, {}});
      kind->second.push_back(good);
      goods.push_back(std::move(good));
    }
  inventory = std::move(goods);
  categorizedInventory = std::move(categorized);
  OnInventoryUpdated();
}

std::shared_ptr<IShopItem> ShopModel::SelectedItem() const {
  const std::string equipped = userProfileModel.GetEquippedItemId(currentInventoryCategoryId.value_or(""));
  for (const auto& good : inventory)
    if (good->inventoryId == equipped) return good;
  return nullptr;
}

void ShopModel::SetSelectedItem(std::shared_ptr<IShopItem> item) {
  // Pointers are compared, so the rebuilt copy of the same item counts as another one.
  if (item == selectedShopItem) return;
  selectedShopItem = item;
  // A free item the profile does not hold is remembered but not equipped.
  if (item && !item->IsLocked() && userProfileModel.HasItem(item->InventoryId()))
    userProfileModel.EquipItem(currentInventoryCategoryId.value_or(""), item->InventoryId());
}

ShopModel::Goods ShopModel::LockedForRewardItems() const {
  Goods locked;
  for (const auto& good : inventory)
    if (good->categoryId == static_cast<std::int32_t>(ShopCategory::UnlockAsReward) && good->isLocked) locked.push_back(good);
  return locked;
}

// The reference points into the current groups, so it must not be held across a rebuild.
const ShopModel::Goods& ShopModel::GetCategoryItems(std::int32_t category) const {
  auto at = std::find_if(categorizedInventory.begin(), categorizedInventory.end(),
                         [&](const auto& kind) { return kind.first == category; });
  if (at == categorizedInventory.end()) throw Engine::Error("The shop inventory has no items of unlock kind " + std::to_string(category));
  return at->second;
}

}  // namespace QuorlinCommon::Shop
