#pragma once
#include <cstdint>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/shop/IShopInventory.h"
#include "shared/shop/IShopItem.h"
#include "shared/shop/ShopConfiguration.h"

namespace QuorlinCommon::Shop {

/// The shop inventory on show, merged with what the player owns: the items in designer order
/// and by unlock kind, rebuilt whenever the player's inventory changes between Initialize and
/// Dispose. Selecting an owned, unlocked item equips it under the inventory's id. Made fresh for
/// each shop controller. Frame thread only.
class ShopModel {
 public:
  /// The run-time copy of one item; IsLocked is worked out from ownership, not copied.
  class InventoryGood final : public IShopItem {
   public:
    std::string InventoryId() const override { return inventoryId; }
    std::int32_t CategoryId() const override { return categoryId; }
    std::int32_t Cost() const override { return cost; }
    std::string CurrencyType() const override { return currencyType; }
    Engine::Ui::Sprite Icon() const override { return icon; }
    std::shared_ptr<const Engine::TemplateDef> PreviewPrefab() const override { return previewPrefab; }
    bool IsLocked() const override { return isLocked; }

    std::string inventoryId;
    std::int32_t categoryId = 0;
    std::int32_t cost = 0;
    std::string currencyType;
    Engine::Ui::Sprite icon;
    std::shared_ptr<const Engine::TemplateDef> previewPrefab;
    bool isLocked = false;
  };
  using Goods = std::vector<std::shared_ptr<InventoryGood>>;
  /// Unlock kind (CategoryId) → its items in designer order; the kinds in the order they first
  /// appear in the designer list.
  using CategorizedGoods = std::vector<std::pair<std::int32_t, Goods>>;

  using Inject = Engine::Di::Deps<UserProfile::BaseUserProfileModel&, ShopConfiguration&>;
  /// The configured inventories, in configuration order.
  ShopModel(UserProfile::BaseUserProfileModel& userProfileModel, ShopConfiguration& configuration);
  ShopModel(UserProfile::BaseUserProfileModel& userProfileModel, std::vector<IShopInventory*> shopInventories);
  ~ShopModel();

  /// Loads the inventory `categoryInventoryId`, then follows the player's inventory.
  void Initialize(const std::string& categoryInventoryId);
  /// Drops every observer, stops following the player's inventory and forgets the current id.
  void Dispose();
  /// Loads another shop inventory; nothing when it is the current one. An id no inventory has is
  /// an error, and the lists stay as they were.
  void LoadCategoryInventory(const std::string& inventoryCategoryId);
  /// Rebuilds the lists, then raises OnInventoryUpdated.
  void LoadInventory();

  /// The item equipped under the current inventory's id ("default_item" when none is); null
  /// when the inventory does not list it.
  std::shared_ptr<IShopItem> SelectedItem() const;
  /// Remembers `item` and equips it when it is unlocked and owned; the same item again does
  /// nothing.
  void SetSelectedItem(std::shared_ptr<IShopItem> item);
  /// The locked items unlocked by a reward, in designer order (a new list).
  Goods LockedForRewardItems() const;
  /// The items of unlock kind `category`; an error when it has none.
  const Goods& GetCategoryItems(std::int32_t category) const;

  const Goods& Inventory() const { return inventory; }
  const CategorizedGoods& CategorizedInventory() const { return categorizedInventory; }
  const std::optional<std::string>& CurrentInventoryCategoryId() const { return currentInventoryCategoryId; }

  /// After every rebuild of the lists.
  Engine::Event<> OnInventoryUpdated;

 private:
  Goods inventory;
  CategorizedGoods categorizedInventory;
  UserProfile::BaseUserProfileModel& userProfileModel;
  std::vector<IShopInventory*> shopInventories;
  const std::vector<ShopGoodData>* currentShopInventory = nullptr;
  std::optional<std::string> currentInventoryCategoryId;
  std::shared_ptr<IShopItem> selectedShopItem;
  bool following_ = false;
};

}  // namespace QuorlinCommon::Shop
