// Arbitrary bytes as the shop's designer data. The first byte picks the file: the shop
// configuration or one of its inventories; the rest is the file's text. Beside it the store
// holds a good configuration, inventories and a preview template. Whatever is read must keep the
// configuration's promises: pages of at least one cell, inventories present with ids of their
// own, items with ids of their own, no negative price and the currency of their kind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "FuzzFailure.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/ui/UiComponents.h"
#include "shared/profile/Currencies.h"
#include "shared/shop/ShopConfiguration.h"

namespace {

using namespace QuorlinCommon::Shop;
using QuorlinCommon::UserProfile::Currencies;

struct World {
  Engine::ComponentRegistry components;
  std::shared_ptr<Engine::MemoryAssetFiles> files = std::make_shared<Engine::MemoryAssetFiles>();
  World() {
    Engine::RegisterEngineComponents(components);
    Engine::Ui::RegisterUiComponents(components);
    files->Set("templates/Look.json", R"({"name": "Look"})");
    files->Set("settings/Shop/Runner.json", R"({"categoryId": "runner", "inventory": [
      {"inventoryId": "default_item", "category": "UnlockForCoins", "cost": 0, "isLocked": false, "currencyType": "coins"},
      {"inventoryId": "red", "category": "UnlockForCoins", "cost": 40, "currencyType": "coins", "previewPrefab": "Look"}]})");
    files->Set("settings/Shop/Stick.json", R"({"categoryId": "stick", "inventory": []})");
    files->Set("settings/Shop/Config.json", R"({"maxItemsPerPage": 6, "Inventories": ["Shop/Runner", "Shop/Stick"]})");
  }
};

std::string_view CurrencyOf(ShopCategory category) {
  return category == ShopCategory::UnlockForCoins ? Currencies::COINS
         : category == ShopCategory::UnlockWithKeys ? Currencies::KEYS
                                                    : Currencies::REWARD;
}

void CheckPromises(const ShopConfiguration& configuration) {
  if (configuration.maxItemsPerPage < 1) Fuzz::Fail("a page of no cells was accepted");
  if (configuration.Inventories.empty()) Fuzz::Fail("a configuration without inventories was accepted");
  std::set<std::string> inventories;
  for (const auto& inventory : configuration.Inventories) {
    if (!inventory) Fuzz::Fail("an empty inventory reference was accepted");
    if (inventory->СategoryId().empty() || !inventories.insert(inventory->СategoryId()).second)
      Fuzz::Fail("an inventory without an id of its own was accepted");
    std::set<std::string> items;
    for (const ShopGoodData& item : inventory->Inventory()) {
      if (item.inventoryId.empty() || !items.insert(item.inventoryId).second) Fuzz::Fail("an item without an id of its own");
      if (item.cost < 0) Fuzz::Fail("a negative price was accepted");
      if (item.currencyType != CurrencyOf(item.category)) Fuzz::Fail("an item paying in another kind's currency");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Engine::Log::SetSink([](Engine::LogLevel, std::string_view, std::string_view) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  static World world;
  const char* file = data[0] % 2 == 0 ? "settings/Shop/Config.json" : "settings/Shop/Runner.json";
  const std::string kept = *world.files->ReadAtMost(file, 1 << 20);
  world.files->Set(file, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  Engine::ResourceStore store(world.components, world.files);
  try {
    CheckPromises(*store.Load<ShopConfiguration>("Shop/Config"));
  } catch (const Engine::Error&) {
  }
  world.files->Set(file, kept);
  return 0;
}
