// The shop screen: pages by unlock kind, cells, the preview, taps, swipes and unlocks.
#include <gtest/gtest.h>

#include "ShopScreenFixture.h"

using namespace ShopTest;
using Ids = std::vector<std::vector<std::string>>;

namespace {

// Gives these tests a suite name of their own; the fixture does the rest.
struct ShopScreenTest : ShopScreenFixture {};

}  // namespace

TEST_F(ShopScreenTest, SevenItemsOfAKindAtSixAPageMakeTwoPagesAndTheNextKindStartsANewPage) {
  Items(6, 2, 1);  // the default look and six coins items: seven of one kind
  Open();
  // Seven coins items split into 6 and 1. The second page has five free places, yet the keys items
  // do not move up into them, because a page holds a single kind.
  EXPECT_EQ(PageIds(), (Ids{{"default_item", "coins0", "coins1", "coins2", "coins3", "coins4"},
                            {"coins5"},
                            {"keys0", "keys1"},
                            {"reward0"}}));
  // Two coins pages, one for keys and one for the reward.
  EXPECT_EQ(Pager().pageCount(), 4);
  EXPECT_EQ(Indicator().Count(), 4);
  EXPECT_EQ(Indicator().SelectedPage(), 0) << "the equipped default look is on the first page";
  EXPECT_EQ(SelectedId(), "default_item");
  EXPECT_EQ(PreviewName(), "Look");
}

TEST_F(ShopScreenTest, AnEmptyInventoryMakesNoPagesAndShowsNoPreview) {
  Items(0, 0, 0);
  // Items puts in the default look even for zero counts, so the list is cleared afterwards.
  runner_.inventory.clear();
  Open();
  EXPECT_TRUE(PageIds().empty());
  EXPECT_EQ(Indicator().Count(), 0);
  EXPECT_EQ(SelectedId(), "");
  EXPECT_EQ(PreviewName(), "");
}

TEST_F(ShopScreenTest, ALockedCoinsCellShowsLockAndPriceAKeysOrRewardCellOnlyTheLock) {
  Items(1, 1, 1, 75);
  Open();
  struct Case {
    // The keys item costs 2, but its price stays hidden: the price holder belongs to locked coins
    // items.
    const char* id;
    bool lock, price;
  } cases[] = {{"default_item", false, false}, {"coins0", true, true}, {"keys0", true, false}, {"reward0", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ShopListElement* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lockState->activeSelf(), c.lock);
    EXPECT_EQ(cell->priceHolder->activeSelf(), c.price);
    // Nothing is equipped yet, so the default look carries the frame.
    EXPECT_EQ(cell->selection->activeSelf(), std::string(c.id) == "default_item");
    // The test items name their icon after their id, which shows that the cell got its own item's
    // picture.
    EXPECT_EQ(cell->itemIcon->sprite().name, c.id);
  }
  EXPECT_EQ(Cell("coins0")->cost->text(), "75");
}

TEST_F(ShopScreenTest, TappingACellMovesTheFrameAndPreviewButEquipsOnlyAnOwnedItem) {
  Items(2, 0, 0);
  Compose();
  // Between Compose and Open: the profile comes from the container, and the first filling of the
  // pages should already show coins1 as owned.
  Profile().AddItem("coins1", 1);
  Open();
  int equips = 0;
  // Joined after Open, so nothing that happens during opening is counted.
  Profile().OnDataUpdated.Join([&](QuorlinCommon::UserProfile::UserData&) { ++equips; });

  TapCell("default_item");  // already selected
  EXPECT_EQ(equips, 0);
  EXPECT_EQ(SelectedId(), "default_item");

  TapCell("coins0");  // locked
  EXPECT_EQ(SelectedId(), "coins0");
  EXPECT_FALSE(Cell("default_item")->selection->activeSelf());
  EXPECT_TRUE(Cell("coins0")->selection->activeSelf());
  EXPECT_EQ(View().PreviewDrawer()->CurrentItem()->PreviewPrefab(), preview_);
  EXPECT_EQ(equips, 0) << "a locked item is not equipped";
  // What the screen selects and what the player wears part here: coins0 has the frame, the default
  // look stays on.
  EXPECT_EQ(Profile().GetEquippedItemId("runner"), "default_item");

  TapCell("coins1");  // owned
  EXPECT_EQ(equips, 1);
  EXPECT_EQ(Profile().GetEquippedItemId("runner"), "coins1");
}

TEST_F(ShopScreenTest, ABuyThatPaysRebuildsThePagesThenSelectsAndEquipsTheItem) {
  Items(2, 0, 0);
  Compose();
  // Sixty coins pay one item of 50 and leave 10, too few for the second.
  Profile().TryUpdateWallet(Currencies::COINS, 60);
  Open();
  TapCell("coins1");
  View().OnUnlockClicked();
  Settle();
  EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 10);
  EXPECT_TRUE(Profile().HasItem("coins1"));
  EXPECT_EQ(SelectedId(), "coins1");
  // The buy rebuilt the pages, so cells are looked up by id again; a pointer taken before it may
  // be to a cell no longer in use.
  EXPECT_FALSE(Cell("coins1")->lockState->activeSelf());
  EXPECT_FALSE(Cell("coins1")->priceHolder->activeSelf());
  EXPECT_TRUE(Cell("coins1")->selection->activeSelf());
  EXPECT_EQ(Profile().GetEquippedItemId("runner"), "coins1");

  TapCell("coins0");
  View().OnUnlockClicked();  // 10 coins for 50: refused
  Settle();
  EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 10);
  EXPECT_FALSE(Profile().HasItem("coins0"));
  EXPECT_TRUE(Cell("coins0")->lockState->activeSelf());
  EXPECT_EQ(SelectedId(), "coins0") << "a refused buy leaves the screen as it was";
  // The refused item stays selected on screen while the one bought before stays equipped.
  EXPECT_EQ(Profile().GetEquippedItemId("runner"), "coins1");
}

TEST_F(ShopScreenTest, ARandomRewardUnlockDoesNothingWhenEveryRewardItemIsOwned) {
  Items(1, 0, 1);
  Compose();
  Profile().AddItem("reward0", 1);
  Open();
  View().OnUnlockRandomWithReward();
  // With no locked reward item left to pick, the reward manager must not be asked at all.
  EXPECT_TRUE(rewards.pending.empty());
}

TEST_F(ShopScreenTest, ARandomRewardUnlockUnlocksOneLockedRewardItemAndSelectsIt) {
  Items(1, 0, 2);
  Open();
  View().OnUnlockRandomWithReward();
  // The request waits in the scripted manager, and the item is not unlocked until Answer runs the
  // callback.
  ASSERT_EQ(rewards.pending.size(), 1u);
  rewards.Answer(true);
  Settle();
  // The pick is random, so the test finds out which item was won and expects the selection to
  // match it.
  const bool first = Profile().HasItem("reward0"), second = Profile().HasItem("reward1");
  EXPECT_NE(first, second) << "exactly one of the two";
  EXPECT_EQ(SelectedId(), first ? "reward0" : "reward1");
  EXPECT_EQ(Profile().GetEquippedItemId("runner"), SelectedId());
}

// A rewarded advertisement may end after the player left the shop: the item is still theirs,
// and nothing is selected on the screen that is gone.
TEST_F(ShopScreenTest, ARewardThatCompletesAfterTheShopClosedKeepsTheUnlockAndSelectsNothing) {
  Items(0, 0, 2);
  Open();
  TapCell("reward0");
  View().OnUnlockClicked();
  ASSERT_EQ(rewards.pending.size(), 1u);
  // Closes the screen while the callback is still held by the reward manager.
  View().Hide();
  rewards.Answer(true);
  EXPECT_TRUE(Profile().HasItem("reward0"));
  // Adding the item changed the profile's inventory, which refills an open screen; a hidden one
  // has to ignore it.
  EXPECT_TRUE(PageIds().empty()) << "the closed screen was not refilled";
  EXPECT_EQ(View().SelectedElement(), nullptr);

  // The same after the screen itself was destroyed.
  View().Show();
  // The cells need their places again before a tap can aim at one.
  Settle();
  TapCell("reward1");
  View().OnUnlockClicked();
  // The callback now outlives the view and may not touch it. View and the helpers built on it,
  // such as PageIds and Cell, cannot be used after this line.
  Engine::DestroyImmediate(&View().gameObject());
  rewards.Answer(true);
  EXPECT_TRUE(Profile().HasItem("reward1"));
}

TEST_F(ShopScreenTest, ADragThatStartsOnACellSwipesThePagerAndTheListenerHearsThePageAndKind) {
  Items(6, 2, 0);
  Open();
  // Kept as a point on the screen: the first swipe carries this cell away with its page, and the
  // second drag starts from the same place.
  const Engine::Vector2 cell = Center(*Cell("coins1")->GetComponent<Engine::Ui::RectTransform>());
  // Half the pager's width of 600 to the left, which brings in the next page.
  Drag(cell, cell + Engine::Vector2{-300, 0});
  Settle();
  EXPECT_EQ(Pager().currentPage(), 1);
  Drag(cell, cell + Engine::Vector2{-300, 0});
  Settle();
  EXPECT_EQ(Pager().currentPage(), 2);
  // Page 1 is the second coins page, so the kind is still 0; page 2 is the first of kind 2.
  EXPECT_EQ(Listener().pages, (std::vector<std::pair<int, int>>{{1, 0}, {2, 2}})) << "page 2 holds the keys items";
  EXPECT_EQ(SelectedId(), "default_item") << "a swipe selects nothing";
}

TEST_F(ShopScreenTest, ChoosingTheInventoryOnShowDoesNothingAndAnotherRefillsThePages) {
  Items(1, 0, 0);
  Open();
  int refills = 0;
  // Joined after Open, so the first load of runner is not counted.
  View().Controller()->Model().OnInventoryUpdated.Join([&] { ++refills; });
  View().OnInventoryCategorySelected("runner");
  EXPECT_EQ(refills, 0);
  View().OnInventoryCategorySelected("stick");
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(PageIds(), (Ids{{"oak"}}));
  EXPECT_EQ(SelectedId(), "") << "no default item among the sticks";
}
