#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "shared/shop/ShopInventory.h"

namespace QuorlinCommon::Shop {

/// Designer data of the shop (a settings record): how many cells a showroom page holds, and the
/// shop inventories by path, in the order the shop offers them.
struct ShopConfiguration {
  std::int32_t maxItemsPerPage = 6;
  std::vector<Engine::AssetRef<ShopInventory>> Inventories;

  /// Every inventory as an IShopInventory, in order (what the shop models are given).
  std::vector<IShopInventory*> ShopInventories() const {
    std::vector<IShopInventory*> list;
    for (const auto& inventory : Inventories) list.push_back(inventory.get());
    return list;
  }

  static void Describe(Engine::Fields<ShopConfiguration>& f) {
    f.Field("maxItemsPerPage", &ShopConfiguration::maxItemsPerPage).Field("Inventories", &ShopConfiguration::Inventories);
  }
  /// At least one cell a page, at least one inventory, every one set and with an id of its own.
  static void Check(const ShopConfiguration& record, const Engine::DataNode& root);
};

}  // namespace QuorlinCommon::Shop
