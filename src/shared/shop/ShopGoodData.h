#pragma once
#include <cstdint>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiValueTraits.h"
#include "shared/shop/IShopItem.h"
#include "shared/shop/ShopCategory.h"

namespace QuorlinCommon::Shop {

/// One item as the designers list it; the shop model copies it into an InventoryGood.
struct ShopGoodData final : IShopItem {
  std::string inventoryId;
  ShopCategory category = ShopCategory::UnlockForCoins;
  /// Price in currencyType units.
  std::int32_t cost = 0;
  /// The item starts locked; false: free, shown unlocked.
  bool isLocked = true;
  /// "coins", "keys" or "reward".
  std::string currencyType;
  Engine::Ui::Sprite icon;
  Engine::AssetRef<const Engine::TemplateDef> previewPrefab;

  std::string InventoryId() const override { return inventoryId; }
  std::int32_t CategoryId() const override { return static_cast<std::int32_t>(category); }
  std::int32_t Cost() const override { return cost; }
  std::string CurrencyType() const override { return currencyType; }
  Engine::Ui::Sprite Icon() const override { return icon; }
  bool IsLocked() const override { return isLocked; }
  std::shared_ptr<const Engine::TemplateDef> PreviewPrefab() const override { return previewPrefab.shared(); }

  static void Describe(Engine::Fields<ShopGoodData>& f) {
    f.Field("inventoryId", &ShopGoodData::inventoryId)
        .Field("category", &ShopGoodData::category)
        .Field("cost", &ShopGoodData::cost)
        .Field("isLocked", &ShopGoodData::isLocked)
        .Field("currencyType", &ShopGoodData::currencyType)
        .Field("icon", &ShopGoodData::icon)
        .Field("previewPrefab", &ShopGoodData::previewPrefab);
  }
};

}  // namespace QuorlinCommon::Shop
