// The shop model: the designer list merged with what the player owns, by unlock kind, and what
// selecting an item equips.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "engine/core/Error.h"
#include "shared/shop/ShopModel.h"

using namespace ShopTest;

namespace {

// Fixture that puts a real ShopModel between a profile on save files and two designer inventories.
// The constructor fills both inventories before it builds the model, but loads neither, so a test
// can first change what the player owns and then call Initialize.
class ShopModelTest : public ::testing::Test {
 protected:
  ShopModelTest() {
    runner.categoryId = "runner";
    // Kinds are mixed on purpose: coins, keys, coins, reward, coins, reward. Grouping by kind
    // therefore gives a different order from the plain list.
    runner.inventory = {Coins("default_item", 0, false), Keys("gold", 2), Coins("red", 50), Reward("ghost"),
                        Coins("blue", 80, false), Reward("neon")};
    stick.categoryId = "stick";
    stick.inventory = {Coins("oak", 30)};
    model = std::make_unique<ShopModel>(Profile(), std::vector<IShopInventory*>{&runner, &stick});
    // Joined before any load, so the rebuild made by Initialize counts as the first.
    model->OnInventoryUpdated.Join([this] { ++rebuilds; });
  }
  // Fetched anew on each call, because Profile::Start replaces the model and a kept reference
  // would dangle.
  BaseUserProfileModel& Profile() { return *profile.model; }
  std::vector<std::string> Ids(const ShopModel::Goods& goods) {
    std::vector<std::string> ids;
    for (const auto& good : goods) ids.push_back(good->InventoryId());
    return ids;
  }
  // Searches the current list, so after a rebuild it returns the new copy of the item. Null when
  // the id is not listed.
  std::shared_ptr<ShopModel::InventoryGood> Item(const std::string& id) {
    for (const auto& good : model->Inventory())
      if (good->InventoryId() == id) return good;
    return nullptr;
  }

  // Declared above the model, which is thus destroyed first, while the profile and inventories it
  // was given still exist.
  ShopTest::Profile profile;
  ShopInventory runner, stick;
  std::unique_ptr<ShopModel> model;
  int rebuilds = 0;
};

}  // namespace

TEST_F(ShopModelTest, ItemsAreListedInDesignerOrderAndByKindInTheOrderKindsFirstAppear) {
  model->Initialize("runner");
  EXPECT_EQ(Ids(model->Inventory()), (std::vector<std::string>{"default_item", "gold", "red", "ghost", "blue", "neon"}));
  const auto& kinds = model->CategorizedInventory();
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0].first, 0);
  EXPECT_EQ(Ids(kinds[0].second), (std::vector<std::string>{"default_item", "red", "blue"}));
  // The number is the kind, not a position: gold is second in the list, so keys (2) come before
  // rewards (1), whose first item is fourth.
  EXPECT_EQ(kinds[1].first, 2) << "keys came second in the list";
  EXPECT_EQ(kinds[2].first, 1);
  EXPECT_EQ(Ids(model->GetCategoryItems(1)), (std::vector<std::string>{"ghost", "neon"}));
  EXPECT_EQ(Ids(model->LockedForRewardItems()), (std::vector<std::string>{"ghost", "neon"}));
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(ShopModelTest, AnItemIsLockedOnlyWhenTheDesignerLockedItAndThePlayerDoesNotOwnIt) {
  Profile().AddItem("red", 1);
  model->Initialize("runner");
  // Red is locked by design but owned, blue is open by design and not owned, gold is locked and
  // not owned: of these three, gold alone stays locked.
  EXPECT_FALSE(Item("red")->IsLocked()) << "owned";
  EXPECT_FALSE(Item("blue")->IsLocked()) << "free by design";
  EXPECT_TRUE(Item("gold")->IsLocked());
  EXPECT_FALSE(Item("default_item")->IsLocked());
}

TEST_F(ShopModelTest, EveryChangeOfThePlayersInventoryRebuildsUntilDispose) {
  model->Initialize("runner");
  Profile().AddItem("neon", 1);
  // One rebuild from Initialize and one from AddItem.
  EXPECT_EQ(rebuilds, 2);
  EXPECT_FALSE(Item("neon")->IsLocked());
  EXPECT_TRUE(model->LockedForRewardItems().size() == 1u);
  model->Dispose();
  Profile().AddItem("ghost", 1);
  EXPECT_EQ(rebuilds, 2) << "the model no longer follows the profile, and has no observers";
  // The count above would also stay at 2 if just the observer were gone. Ghost is owned by now, so
  // its old lock shows that the lists themselves were not rebuilt.
  EXPECT_TRUE(Item("ghost")->IsLocked()) << "it keeps its last lists";
  EXPECT_FALSE(model->CurrentInventoryCategoryId().has_value());
}

TEST_F(ShopModelTest, LoadingTheCurrentInventoryAgainDoesNothingButAfterDisposeItReloads) {
  model->Initialize("runner");
  model->LoadCategoryInventory("runner");
  EXPECT_EQ(rebuilds, 1);
  model->LoadCategoryInventory("stick");
  EXPECT_EQ(Ids(model->Inventory()), std::vector<std::string>{"oak"});
  model->Dispose();
  int after = 0;
  // Dispose removed the observer joined in the constructor, so a new one has to count this load.
  model->OnInventoryUpdated.Join([&] { ++after; });
  model->Initialize("stick");
  EXPECT_EQ(after, 1) << "the same id loads again after Dispose";
}

TEST_F(ShopModelTest, AnUnknownInventoryIsAnErrorAndTheListsStay) {
  model->Initialize("runner");
  EXPECT_THROW(model->LoadCategoryInventory("hats"), Engine::Error);
  // The id has to be checked before anything is replaced: all six runner items and the current id
  // outlive the failed load.
  EXPECT_EQ(model->Inventory().size(), 6u);
  EXPECT_EQ(model->CurrentInventoryCategoryId(), "runner");
  EXPECT_THROW(model->GetCategoryItems(7), Engine::Error) << "a kind with no items";
}

TEST_F(ShopModelTest, TheSelectedItemIsTheEquippedOneOrTheDefaultItem) {
  model->Initialize("runner");
  EXPECT_EQ(model->SelectedItem(), Item("default_item")) << "nothing equipped";
  Profile().EquipItem("runner", "red");
  EXPECT_EQ(model->SelectedItem(), Item("red"));
  // The equipped item is looked up under the current inventory's id, so red, equipped for runner,
  // does not count for stick.
  model->LoadCategoryInventory("stick");
  EXPECT_EQ(model->SelectedItem(), nullptr) << "the stick list has no default item";
}

TEST_F(ShopModelTest, SelectingEquipsOnlyAnOwnedUnlockedItemAndTheSameItemOnlyOnce) {
  model->Initialize("runner");
  std::vector<std::string> equipped;
  // Joined ahead of AddItem as well, so the single entry expected below also shows that adding an
  // item raises no data event.
  Profile().OnDataUpdated.Join([&](QuorlinCommon::UserProfile::UserData&) { equipped.push_back(Profile().GetEquippedItemId("runner")); });
  model->SetSelectedItem(Item("red"));  // locked
  model->SetSelectedItem(Item("blue"));  // unlocked by design, not owned
  EXPECT_TRUE(equipped.empty());
  Profile().AddItem("red", 1);  // rebuilds: new copies of every item
  // Looked up again after the rebuild, since a copy fetched earlier would still say locked.
  model->SetSelectedItem(Item("red"));
  model->SetSelectedItem(Item("red"));
  EXPECT_EQ(equipped, std::vector<std::string>{"red"});
  EXPECT_EQ(Profile().GetEquippedItemId("runner"), "red") << "under the inventory's id";
}

TEST_F(ShopModelTest, TheEquippedLookSurvivesARestartThroughTheSaveFiles) {
  Profile().AddItem("red", 1);
  model->Initialize("runner");
  model->SetSelectedItem(Item("red"));
  profile.container->Save();
  // The model follows the profile model that Start is about to replace, so it has to go first.
  model.reset();

  profile.Start();  // a new start of the game reads the files
  ShopModel again(Profile(), {&runner, &stick});
  again.Initialize("runner");
  ASSERT_NE(again.SelectedItem(), nullptr);
  EXPECT_EQ(again.SelectedItem()->InventoryId(), "red");
  // Ownership was read back too; with the equipped id alone, red would be locked again.
  EXPECT_FALSE(again.SelectedItem()->IsLocked());
}
