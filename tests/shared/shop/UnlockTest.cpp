// Buying and unlocking: what the wallet pays, what becomes owned, and what the callback says.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "shared/shop/ShopModel.h"
#include "shared/shop/UnlockManager.h"

using namespace ShopTest;

namespace {

// Fixture with the three services behind an UnlockManager and a ShopModel that follows the same
// profile. A test unlocks through the manager, then compares the wallet, the ownership and the
// rebuilt list.
class UnlockTest : public ::testing::Test {
 protected:
  UnlockTest() {
    inventory.categoryId = "runner";
    // The item called free is locked although it costs 0, so it still has to go through an unlock.
    inventory.inventory = {Coins("default_item", 0, false), Coins("red", 50), Coins("free", 0), Keys("gold", 2), Reward("ghost")};
    model = std::make_unique<ShopModel>(Profile(), std::vector<IShopInventory*>{&inventory});
    model->Initialize("runner");
  }
  BaseUserProfileModel& Profile() { return *profile.model; }
  // Returns the copy in the current list, so a lock read through it reflects the last rebuild.
  std::shared_ptr<IShopItem> Item(const std::string& id) {
    for (const auto& good : model->Inventory())
      if (good->InventoryId() == id) return good;
    return nullptr;
  }
  // Unlocks `id` through the manager; the callback's answer so far, or nothing when it was not
  // called (yet: a reward answers later, into `answer`).
  std::optional<bool> Unlock(const std::string& id, bool* taken = nullptr) {
    // Forgets the answer of an earlier call, so that a missing callback shows as nothing and not
    // as the old result.
    answer.reset();
    // The callback writes to a member because a reward may answer after this method has returned,
    // when a local would be gone.
    const bool result = manager.Unlock(Item(id), [this](bool unlocked) {
      EXPECT_FALSE(answer.has_value()) << "the callback is called once";
      answer = unlocked;
    });
    // The return value and the answer are separate facts: whether a service took the item, and
    // whether it was unlocked.
    if (taken) *taken = result;
    return answer;
  }

  ShopTest::Profile profile;
  ShopInventory inventory;
  ScriptedRewardManager rewards;
  // The services are built from the profile and the reward manager, so they have to stay below
  // both.
  RewardService rewardService{Profile(), rewards};
  CurrencyService keysService{Profile(), Currencies::KEYS};
  CurrencyService coinsService{Profile(), Currencies::COINS};
  // The order the game binds them: rewards, keys, coins.
  UnlockManager manager{Profile(), {&rewardService, &keysService, &coinsService}};
  std::unique_ptr<ShopModel> model;
  std::optional<bool> answer;
};

}  // namespace

// Each row: the wallet before, the item, then what the unlock must answer and leave behind.
TEST_F(UnlockTest, PurchasesPayExactlyTheirPriceOrNothing) {
  struct Case {
    const char* what;
    double coins, keys;
    const char* item;
    bool rewardAvailable;
    bool answer;
    bool ownedAfter;
    double coinsAfter, keysAfter;
  };
  const Case cases[] = {
      {"too few coins", 49, 0, "red", true, false, false, 49, 0},
      {"exactly enough coins", 50, 0, "red", true, true, true, 0, 0},
      {"more than enough coins", 80, 3, "red", true, true, true, 30, 3},
      {"a price of 0", 7, 0, "free", true, true, true, 7, 0},
      {"a keys item with too few keys", 500, 1, "gold", true, false, false, 500, 1},
      {"a keys item paid in keys, not coins", 500, 2, "gold", true, true, true, 500, 0},
      {"a reward item while no reward is available", 500, 5, "ghost", false, false, false, 500, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new player for each row: an empty inventory.
    profile.container->GetData<QuorlinCommon::UserProfile::UserInventory>().InventoryItems().Clear();
    // Sets the amount and does not add to it: the second row starts from exactly 50 although the
    // first one left 49.
    Profile().TryUpdateWallet(Currencies::COINS, c.coins);
    Profile().TryUpdateWallet(Currencies::KEYS, c.keys);
    // Rebuilds the lists from the emptied inventory, so that red, bought in the second row, is
    // locked again for the third.
    model->LoadInventory();
    rewards.available = c.rewardAvailable;
    int walletEvents = 0;
    // Joined after the wallet is filled, so just the events of the unlock are counted.
    const Engine::EventId watch = Profile().OnWalletUpdated.Join([&] { ++walletEvents; });

    bool taken = false;
    EXPECT_EQ(Unlock(c.item, &taken), c.answer);
    // True even in the refused rows: 49 coins for a price of 50 is a no from the service
    // responsible, not an item without a service.
    EXPECT_TRUE(taken) << "a service took the item";
    EXPECT_EQ(Profile().HasItem(c.item), c.ownedAfter);
    EXPECT_EQ(Item(c.item)->IsLocked(), !c.ownedAfter) << "the rebuilt lists show it";
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), c.coinsAfter);
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::KEYS), c.keysAfter);
    // One event for a purchase and none for a refusal. The price of 0 counts as a purchase: the
    // balance stays at 7 and the event still comes.
    EXPECT_EQ(walletEvents, c.answer && std::string(c.item) != "ghost" ? 1 : 0);
    // The observer refers to walletEvents, which ends with this row, so it has to leave before the
    // next one changes the wallet.
    Profile().OnWalletUpdated.Leave(watch);
  }
}

TEST_F(UnlockTest, AnOwnedItemAnswersTrueAtOnceAsksNoServiceAndPaysNothing) {
  Profile().TryUpdateWallet(Currencies::COINS, 100);
  // Owned before the unlock, with coins enough to pay 50 again, so the full 100 at the end proves
  // that nothing was charged.
  Profile().AddItem("red", 1);
  EXPECT_EQ(Unlock("red"), true);
  EXPECT_EQ(Unlock("default_item"), true) << "every player owns the default item";
  EXPECT_EQ(rewardService.asked + keysService.asked + coinsService.asked, 0);
  EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 100);
}

TEST_F(UnlockTest, ARewardItemWithoutARewardEndsAtTheRewardServiceAndNoLaterOneIsAsked) {
  rewards.available = false;
  EXPECT_EQ(Unlock("ghost"), false);
  // The service takes the item and refuses it, which ends the search; keys and coins come later in
  // the order and are not reached.
  EXPECT_EQ(rewardService.asked, 1);
  EXPECT_EQ(keysService.asked + coinsService.asked, 0);
  EXPECT_TRUE(rewards.pending.empty()) << "no advertisement was asked for";
}

TEST_F(UnlockTest, ARewardUnlocksOnlyWhenEarnedAndOnlyWhenTheManagerAnswers) {
  // No value means still waiting, which is different from the false of a refusal.
  EXPECT_EQ(Unlock("ghost"), std::nullopt) << "no answer until the reward manager's";
  ASSERT_EQ(rewards.pending.size(), 1u);
  EXPECT_FALSE(Profile().HasItem("ghost"));
  rewards.Answer(false);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(Profile().HasItem("ghost")) << "not earned: not unlocked";

  // A refused reward can be asked for again: the first answer removed its request, so the next
  // Answer belongs to this one.
  EXPECT_EQ(Unlock("ghost"), std::nullopt);
  rewards.Answer(true);
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(Profile().HasItem("ghost"));
  EXPECT_FALSE(Item("ghost")->IsLocked());
}

TEST_F(UnlockTest, WithNoServiceALockedItemAnswersFalse) {
  UnlockManager bare(Profile(), {});
  std::optional<bool> answer;
  // No service took the item, so the result is false, yet the callback still hears it, and a
  // caller who waits for an answer is not left hanging.
  EXPECT_FALSE(bare.Unlock(Item("red"), [&](bool unlocked) { answer = unlocked; }));
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(bare.Unlock(Item("red"), nullptr)) << "no callback is fine";
}

TEST_F(UnlockTest, ASpendableServiceOfAnotherPriceTypeTakesNothing) {
  // The same base as the currency services, but with prices of type double instead of 32-bit
  // integers, so the shop's items do not match it.
  class ByDouble final : public BaseUnlockWithSpendableService<double> {
   public:
    using BaseUnlockWithSpendableService::BaseUnlockWithSpendableService;
    std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> ConvertGoodToInventory(const IShopItem& item) override {
      return std::make_shared<OwnedItem>(item.InventoryId());
    }
  } byDouble(Profile());
  Profile().TryUpdateWallet(Currencies::COINS, 100);
  // A service that does not take an item returns false and stays silent. If it called back as
  // well, a later service that takes the item would give the caller a second answer.
  EXPECT_FALSE(byDouble.Unlock(Item("red"), [](bool) { ADD_FAILURE() << "no callback for an item not taken"; }));
  EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 100);
}
