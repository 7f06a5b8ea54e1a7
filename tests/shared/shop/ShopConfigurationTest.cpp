// The shop configuration as designers write it: a good file reads, and each fault is named with
// its file and place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/ui/UiComponents.h"
#include "shared/shop/ShopConfiguration.h"

using QuorlinCommon::Shop::ShopCategory;
using QuorlinCommon::Shop::ShopConfiguration;

namespace {

// Loads shop configurations from files held in memory, first a good one and then one fault at a
// time. The fixture supplies what all the reads share: registered components, a template and a
// second inventory. Read then adds the two files under test and loads the configuration, which
// pulls in its inventories by path. Faults arrive as Engine::Error, whose text is checked for the
// file and the place. The text here is the good inventory, and Replace derives most of the faulty
// ones from it.
constexpr const char* kRunner = R"({"categoryId": "runner", "inventory": [
  {"inventoryId": "default_item", "category": "UnlockForCoins", "cost": 0, "isLocked": false, "currencyType": "coins",
   "previewPrefab": "Look"},
  {"inventoryId": "red", "category": "UnlockForCoins", "cost": 40, "currencyType": "coins", "previewPrefab": "Look"},
  {"inventoryId": "gold", "category": "UnlockWithKeys", "cost": 2, "currencyType": "keys"},
  {"inventoryId": "ghost", "category": "UnlockAsReward", "cost": 0, "currencyType": "reward"}]})";

class ShopConfigurationTest : public ::testing::Test {
 protected:
  ShopConfigurationTest() {
    Engine::RegisterEngineComponents(components_);
    Engine::Ui::RegisterUiComponents(components_);
    // The items name "Look" as their preview, so this template has to exist for the good file to
    // load. The stick inventory shows that an inventory without items is accepted.
    files_->Set("templates/Look.json", R"({"name": "Look"})");
    files_->Set("settings/Shop/Stick.json", R"({"categoryId": "stick", "inventory": []})");
  }
  std::shared_ptr<ShopConfiguration> Read(const std::string& runner, const std::string& configuration) {
    files_->Set("settings/Shop/Runner.json", runner);
    files_->Set("settings/Shop/Config.json", configuration);
    // A new store for each call, because the fault test rewrites the same two paths for every case
    // and must not be given a resource loaded for an earlier one.
    Engine::ResourceStore store(components_, files_);
    return store.Load<ShopConfiguration>("Shop/Config");
  }

  Engine::ComponentRegistry components_;
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
};

// Changes only the first match, in a copy of the text. A missing match throws, since a case would
// otherwise test the unchanged good file without anyone noticing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no \"" + from + "\" in the good file");
  return text.replace(at, from.size(), to);
}

}  // namespace

TEST_F(ShopConfigurationTest, AGoodConfigurationReadsWithItsInventoriesInOrder) {
  auto configuration = Read(kRunner, R"({"maxItemsPerPage": 6, "Inventories": ["Shop/Runner", "Shop/Stick"]})");
  // Stops the test here if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(configuration->Inventories.size(), 2u);
  const auto& runner = *configuration->Inventories[0];
  EXPECT_EQ(runner.СategoryId(), "runner");
  ASSERT_EQ(runner.Inventory().size(), 4u);
  EXPECT_EQ(runner.Inventory()[2].category, ShopCategory::UnlockWithKeys);
  EXPECT_EQ(runner.Inventory()[2].CategoryId(), 2);
  EXPECT_EQ(runner.Inventory()[1].Cost(), 40);
  EXPECT_TRUE(runner.Inventory()[1].IsLocked()) << "items start locked unless the designer says";
  EXPECT_FALSE(runner.Inventory()[0].IsLocked());
  // The file holds only the name "Look"; a pointer that is not null shows that it was resolved to
  // the loaded template.
  EXPECT_NE(runner.Inventory()[1].PreviewPrefab(), nullptr);
  EXPECT_EQ(configuration->Inventories[1]->СategoryId(), "stick");
}

TEST_F(ShopConfigurationTest, EachFaultIsNamedWithItsFileAndPlace) {
  const std::string good = R"({"maxItemsPerPage": 6, "Inventories": ["Shop/Runner", "Shop/Stick"]})";
  struct Case {
    std::string runner, configuration, expected;
  };
  // Places count from 0, so "red", the second item, is /inventory/1. Where the expected text ends
  // at the place, the wording after it is left open. An inventory listed twice is reported at its
  // second position, and an unknown member such as "price" at the item that holds it.
  const Case cases[] = {
      {kRunner, R"({"maxItemsPerPage": 0, "Inventories": ["Shop/Runner"]})",
       "settings/Shop/Config.json: /maxItemsPerPage: expected at least 1 cell a page"},
      {kRunner, R"({"maxItemsPerPage": 6, "Inventories": []})", "settings/Shop/Config.json: /Inventories: expected at least one shop inventory"},
      {kRunner, R"({"maxItemsPerPage": 6, "Inventories": ["Shop/Runner", "Shop/Runner"]})",
       "settings/Shop/Config.json: /Inventories/1: expected a shop inventory with an id of its own (\"runner\" is listed before)"},
      {kRunner, R"({"maxItemsPerPage": 6, "Inventories": ["Shop/Hats"]})", "settings/Shop/Config.json: /Inventories/0"},
      {kRunner, R"({"maxItemsPerPage": "six", "Inventories": ["Shop/Runner"]})", "settings/Shop/Config.json: /maxItemsPerPage"},
      {Replace(kRunner, R"("categoryId": "runner")", R"("categoryId": "")"), good,
       "settings/Shop/Runner.json: /categoryId: expected a \"categoryId\" naming the shop inventory"},
      {Replace(kRunner, R"("inventoryId": "red")", R"("inventoryId": "default_item")"), good,
       "settings/Shop/Runner.json: /inventory/1/inventoryId: expected an item id of its own (\"default_item\" is listed before)"},
      {Replace(kRunner, R"("cost": 40)", R"("cost": -40)"), good, "settings/Shop/Runner.json: /inventory/1/cost: expected a price of 0 or more"},
      {Replace(kRunner, R"("cost": 2, "currencyType": "keys")", R"("cost": 2, "currencyType": "coins")"), good,
       "settings/Shop/Runner.json: /inventory/2/currencyType: expected the currency \"keys\" of its unlock kind"},
      {Replace(kRunner, R"("category": "UnlockAsReward")", R"("category": "UnlockForFree")"), good,
       "settings/Shop/Runner.json: /inventory/3/category"},
      {Replace(kRunner, R"("previewPrefab": "Look"})", R"("previewPrefab": "Nowhere"})"), good,
       "settings/Shop/Runner.json: /inventory/0/previewPrefab"},
      {Replace(kRunner, R"("cost": 40,)", R"("cost": 40, "price": 40,)"), good, "settings/Shop/Runner.json: /inventory/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    try {
      Read(c.runner, c.configuration);
      // Reached only when Read did not throw. Without this line, a fault that went unnoticed would
      // pass the test.
      ADD_FAILURE() << "the configuration was read";
    } catch (const Engine::Error& e) {
      // The expected text may sit anywhere in the message, so the error can say more than the case
      // spells out.
      EXPECT_THAT(e.what(), testing::HasSubstr(c.expected));
    }
  }
}
