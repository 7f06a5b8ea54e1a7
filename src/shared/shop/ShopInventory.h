#pragma once
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "shared/shop/IShopInventory.h"
#include "shared/shop/ShopGoodData.h"

namespace QuorlinCommon::Shop {

/// Designer data of one shop inventory (a settings record under settings/Shop/).
struct ShopInventory final : IShopInventory {
  std::string categoryId;
  std::vector<ShopGoodData> inventory;

  std::string СategoryId() const override { return categoryId; }
  const std::vector<ShopGoodData>& Inventory() const override { return inventory; }

  static void Describe(Engine::Fields<ShopInventory>& f) {
    f.Field("categoryId", &ShopInventory::categoryId).Field("inventory", &ShopInventory::inventory);
  }
  /// An id, and items with distinct ids, no negative price and the currency their kind pays in.
  static void Check(const ShopInventory& record, const Engine::DataNode& root);
};

}  // namespace QuorlinCommon::Shop
