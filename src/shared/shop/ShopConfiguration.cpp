/*
 * Validates the shop's designer records: one check covers a single inventory, the other the list
 * of inventories. Both walk the record and its source node side by side, so that a failure is
 * reported at the member that caused it, or at the nearest node that exists.
 */
#include "shared/shop/ShopConfiguration.h"

#include <optional>
#include <set>
#include <string>

#include "shared/profile/Currencies.h"

namespace QuorlinCommon::Shop {

namespace {

using UserProfile::Currencies;

// The currency each unlock kind pays in: the game's services take items by it.
std::string_view CurrencyOf(ShopCategory category) {
  switch (category) {
    case ShopCategory::UnlockForCoins: return Currencies::COINS;
    case ShopCategory::UnlockAsReward: return Currencies::REWARD;
    case ShopCategory::UnlockWithKeys: return Currencies::KEYS;
  }
  return {};
}

// Falls back to the enclosing node when the key is absent, so a value left out still gets an error
// with a place.
Engine::DataNode MemberOr(const Engine::DataNode& node, std::string_view key) {
  std::optional<Engine::DataNode> member = node.Find(key);
  return member ? *member : node;
}

}  // namespace

void ShopInventory::Check(const ShopInventory& record, const Engine::DataNode& root) {
  if (record.categoryId.empty()) MemberOr(root, "categoryId").Fail("a \"categoryId\" naming the shop inventory");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < record.inventory.size(); ++i) {
    const ShopGoodData& item = record.inventory[i];
    const Engine::DataNode at = MemberOr(root, "inventory").At(i);
    if (item.inventoryId.empty()) MemberOr(at, "inventoryId").Fail("an \"inventoryId\" naming the item");
    // With ids a, b, a the third insert finds a already present, and index 2 fails.
    if (!ids.insert(item.inventoryId).second)
      MemberOr(at, "inventoryId").Fail("an item id of its own (\"" + item.inventoryId + "\" is listed before)");
    if (item.cost < 0) MemberOr(at, "cost").Fail("a price of 0 or more");
    const std::string_view currency = CurrencyOf(item.category);
    // An UnlockWithKeys item, for example, has to carry Currencies::KEYS; any other currency is
    // rejected.
    if (item.currencyType != currency)
      MemberOr(at, "currencyType").Fail("the currency \"" + std::string(currency) + "\" of its unlock kind");
  }
}

void ShopConfiguration::Check(const ShopConfiguration& record, const Engine::DataNode& root) {
  if (record.maxItemsPerPage < 1) MemberOr(root, "maxItemsPerPage").Fail("at least 1 cell a page");
  if (record.Inventories.empty()) MemberOr(root, "Inventories").Fail("at least one shop inventory");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < record.Inventories.size(); ++i) {
    const Engine::DataNode at = MemberOr(root, "Inventories").At(i);
    // The next line dereferences the entry, so this relies on Fail not returning for an unset one.
    if (!record.Inventories[i]) at.Fail("the path of a shop inventory");
    if (!ids.insert(record.Inventories[i]->categoryId).second)
      at.Fail("a shop inventory with an id of its own (\"" + record.Inventories[i]->categoryId + "\" is listed before)");
  }
}

}  // namespace QuorlinCommon::Shop
