// The wallet, inventory and equipped items, and the files of the profile's records.
#include <gtest/gtest.h>

#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"
#include "shared/save/SaveTestSupport.h"

using namespace QuorlinCommon::UserProfile;
using QuorlinCommon::SaveSystem::DataContainer;
using SaveTestSupport::ReadText;

namespace {

// Runs the profile model against a real data container whose files go under a temporary folder,
// and checks balances, items, notifications and the exact saved text. The constructor makes the
// first Start; a second Start inside a test plays a restart, because it builds a new container and
// model over the same folder. Changes made through the model survive it only if the container's
// Save ran first. The tests outside the fixture cover a container without records, the declared
// type names and damaged files.
class UserProfileTest : public ::testing::Test {
 protected:
  UserProfileTest() { Start(); }

  // A start of the game: the container loads both records, the model works on them.
  void Start() {
    container_ = std::make_shared<DataContainer>(Engine::PosixFileSystem::Shared(), temp_.Path() / "Saves");
    // Both records are registered before the model is used: its operations look them up in the
    // container and raise an error when they are missing.
    container_->RegisterSaveable(std::make_shared<UserInventory>()).RegisterSaveable(std::make_shared<UserData>());
    model_ = std::make_unique<BaseUserProfileModel>(container_);
    // A restart makes a new model, so the observers have to be joined again. The counters
    // themselves are not cleared and carry on from their earlier values.
    model_->OnWalletUpdated.Join([this] { ++walletEvents_; });
    model_->OnInventoryUpdated.Join([this] { ++inventoryEvents_; });
    // Keeps the address, not a copy, so a test can check that observers receive the container's
    // own record.
    model_->OnDataUpdated.Join([this](UserData& data) { dataEvents_.push_back(&data); });
  }
  std::string FileText(const char* name) { return ReadText(temp_.Path() / "Saves" / (std::string(name) + ".sav")); }
  // Counts entries, not amounts: an item held zero times still adds one.
  std::size_t InventorySize() { return container_->GetData<UserInventory>().InventoryItems().size(); }

  // Declared first, so it is destroyed last, after the container and model that work on its path.
  SaveTestSupport::TempFolder temp_;
  std::shared_ptr<DataContainer> container_;
  std::unique_ptr<BaseUserProfileModel> model_;
  int walletEvents_ = 0;
  int inventoryEvents_ = 0;
  std::vector<UserData*> dataEvents_;
};

}  // namespace

// The whole text is compared, so indentation and the order of the keys matter too. The amount is
// written as 120.0 because the map holds doubles.
TEST_F(UserProfileTest, AnInventoryWith120CoinsIsSavedExactlyInTheFileFormat) {
  ASSERT_TRUE(model_->TryUpdateWallet(Currencies::COINS, 120));
  container_->Save();
  EXPECT_EQ(FileText("UserInventory"), R"({
  "$type": "QuorlinCommon.UserProfile.UserInventory, QuorlinCommon",
  "_inventoryItems": {
    "$type": "map<string, double>",
    "coins": 120.0
  }
})");
}

// The first check comes without a Save: the file with the defaults already exists once Start has
// run.
TEST_F(UserProfileTest, AFreshProfileWritesTheDefaultsOfUserData) {
  EXPECT_EQ(FileText("UserData"), R"({
  "$type": "QuorlinCommon.UserProfile.UserData, QuorlinCommon",
  "Name": "Player",
  "EquippedItemIds": {
    "$type": "map<string, string>"
  },
  "Level": 0
})");
  // The saved map lists hat before current_item, which is the order of setting and not the
  // alphabetical one.
  model_->EquipItem("hat", "red_hat");
  model_->SetCurrentItemId("skin_2");
  container_->Save();
  EXPECT_EQ(FileText("UserData"), R"({
  "$type": "QuorlinCommon.UserProfile.UserData, QuorlinCommon",
  "Name": "Player",
  "EquippedItemIds": {
    "$type": "map<string, string>",
    "hat": "red_hat",
    "current_item": "skin_2"
  },
  "Level": 0
})");
  // Start does not register this record, so its text is taken from the object instead of a file.
  UserStats stats;
  EXPECT_EQ(stats.SerializeData(), R"({
  "$type": "QuorlinCommon.UserProfile.UserStats, QuorlinCommon",
  "TotalScore": 0
})");
}

// With 49 coins, spending 50 would leave -1 and is refused without an event; spending 49 leaves 0
// and passes.
TEST_F(UserProfileTest, ASpendBelowZeroIsRefusedAndASpendToExactlyZeroIsAllowed) {
  model_->TryUpdateWallet(Currencies::COINS, 49);
  // The deposit above has already raised one event, so the count starts again from zero here.
  walletEvents_ = 0;
  // Observers run after the change and see the new balance.
  double seen = -1;
  model_->OnWalletUpdated.Join([&] { seen = model_->GetCurrencyCount(Currencies::COINS); });

  EXPECT_FALSE(model_->TryUpdateWallet(Currencies::COINS, -50));
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::COINS), 49);
  EXPECT_EQ(walletEvents_, 0);
  EXPECT_TRUE(model_->TryUpdateWallet(Currencies::COINS, -49));
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::COINS), 0);
  EXPECT_EQ(walletEvents_, 1);
  EXPECT_EQ(seen, 0);
  // A change of zero is accepted and still notifies, which takes the count from 1 to 2.
  EXPECT_TRUE(model_->TryUpdateWallet(Currencies::COINS, 0));
  EXPECT_EQ(walletEvents_, 2);
}

TEST_F(UserProfileTest, ARefusedSpendStillCreatesTheEntryAndReadingABalanceDoesNot) {
  // The read has to come before the refused spend: it answers 0 for a missing entry and leaves the
  // inventory empty.
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::KEYS), 0);
  EXPECT_EQ(InventorySize(), 0u);
  EXPECT_FALSE(model_->HasItem(Currencies::KEYS));

  // 0 - 1 is below zero, so the spend fails, yet an entry of 0 stays behind. HasItem goes by the
  // entry, so the keys now count as owned, and the entry is saved as well.
  EXPECT_FALSE(model_->TryUpdateWallet(Currencies::KEYS, -1));
  EXPECT_TRUE(model_->HasItem(Currencies::KEYS));
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::KEYS), 0);
  EXPECT_EQ(walletEvents_, 0);
  container_->Save();
  EXPECT_NE(FileText("UserInventory").find("\"keys\": 0.0"), std::string::npos);
  EXPECT_FALSE(model_->HasItem("Keys"));  // ids compare case-sensitively
}

TEST_F(UserProfileTest, TheDefaultItemIsAlwaysOwnedAndOtherItemsOnceTheyHaveAnEntry) {
  EXPECT_TRUE(model_->HasItem(BaseUserProfileModel::DEFAULT_ITEM_ID));
  EXPECT_FALSE(model_->HasItem("sword"));
  model_->AddItem("sword", 1);
  model_->AddItem("sword", 1);
  EXPECT_EQ(model_->GetCurrencyCount("sword"), 2);
  EXPECT_EQ(inventoryEvents_, 2);
  // An amount of zero is enough for ownership, since the entry is what counts.
  model_->AddItem("shield", 0);
  EXPECT_TRUE(model_->HasItem("shield"));
  model_->AddItem("shield", -3);  // no lower bound
  EXPECT_EQ(model_->GetCurrencyCount("shield"), -3);
  // AddItem raises the inventory event only, even though it changes the same map as the wallet.
  EXPECT_EQ(walletEvents_, 0);
}

TEST_F(UserProfileTest, ResettingAWalletZeroesItAndNotifies) {
  model_->TryUpdateWallet(Currencies::COINS, 30);
  model_->ResetWallet(Currencies::COINS);
  model_->ResetWallet(Currencies::KEYS);
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::COINS), 0);
  EXPECT_TRUE(model_->HasItem(Currencies::KEYS));
  // One event from the deposit and one from each reset. Resetting keys that were never held
  // creates their entry.
  EXPECT_EQ(walletEvents_, 3);
}

TEST_F(UserProfileTest, EquippingStoresTheItemPerSlotAndNotifiesEveryTime) {
  EXPECT_EQ(model_->GetEquippedItemId("hat"), "default_item");
  EXPECT_EQ(model_->CurrentItemId(), "default_item");
  model_->EquipItem("hat", "red_hat");
  model_->EquipItem("hat", "red_hat");
  model_->SetCurrentItemId("skin_2");
  EXPECT_EQ(model_->GetEquippedItemId("hat"), "red_hat");
  EXPECT_EQ(model_->CurrentItemId(), "skin_2");
  // The current item is an ordinary slot under its own category, so both ways of reading it agree.
  EXPECT_EQ(model_->GetEquippedItemId(BaseUserProfileModel::CURRENT_ITEM_CATEGORY), "skin_2");
  UserData* record = &container_->GetData<UserData>();
  // Three notifications for three calls: equipping the hat already worn is not filtered out.
  EXPECT_EQ(dataEvents_, (std::vector<UserData*>{record, record, record}));
}

TEST_F(UserProfileTest, ThePossessionsSurviveARestartOnlyWhenSavedInBetween) {
  model_->TryUpdateWallet(Currencies::COINS, 75);
  model_->SetCurrentItemId("skin_3");
  // No Save before this restart, so the 75 coins are lost. The same steps with a Save below keep
  // them.
  Start();
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::COINS), 0);
  model_->TryUpdateWallet(Currencies::COINS, 75);
  model_->SetCurrentItemId("skin_3");
  container_->Save();
  Start();
  EXPECT_EQ(model_->GetCurrencyCount(Currencies::COINS), 75);
  EXPECT_EQ(model_->CurrentItemId(), "skin_3");
}

TEST(UserProfileWithoutRecords, EveryOperationRaisesTheContainersError) {
  BaseUserProfileModel model(std::make_shared<DataContainer>(Engine::PosixFileSystem::Shared(), "/nonexistent"));
  // An operation that raises nothing is recorded as a failure and the remaining ones still run.
  // The message is compared in full, so it must name the right record.
  auto expectError = [](auto operation, const std::string& text) {
    try {
      operation();
      ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
      EXPECT_EQ(e.what(), text);
    }
  };
  const std::string inventory = "not found QuorlinCommon::UserProfile::UserInventory in container";
  expectError([&] { model.TryUpdateWallet(Currencies::COINS, 1); }, inventory);
  expectError([&] { model.HasItem("sword"); }, inventory);
  // Equipped items live in the other record, so the error names UserData instead of the inventory.
  expectError([&] { (void)model.CurrentItemId(); }, "not found QuorlinCommon::UserProfile::UserData in container");
}

// Ties the name each record declares for itself to its actual C++ type, so renaming or moving a
// class without updating its TYPE fails here.
TEST(UserProfileRecords, DeclaredTypeNamesMatchTheCppNamespaces) {
  EXPECT_EQ(UserInventory::TYPE.CppName(), SaveTestSupport::CppTypeName<UserInventory>());
  EXPECT_EQ(UserData::TYPE.CppName(), SaveTestSupport::CppTypeName<UserData>());
  EXPECT_EQ(UserStats::TYPE.CppName(), SaveTestSupport::CppTypeName<UserStats>());
}

TEST(UserProfileRecords, EveryTruncationOfTheirFilesLoadsTheDefaults) {
  // The values set below differ from the defaults, so a record that was loaded only in part cannot
  // pass for a default one.
  UserInventory inventory;
  inventory.InventoryItems().Set("coins", 1234.5);
  inventory.InventoryItems().Set("keys", 3);
  UserData data;
  data.Name = "Runner";
  data.EquippedItemIds.Set("current_item", "skin_7");
  data.Level = 12;
  UserStats stats;
  // Nine billion is above 4294967295, so this score needs more than 32 bits.
  stats.TotalScore = 9000000000;
  SaveTestSupport::ExpectEveryTruncationLoadsDefaults(inventory);
  SaveTestSupport::ExpectEveryTruncationLoadsDefaults(data);
  SaveTestSupport::ExpectEveryTruncationLoadsDefaults(stats);
}
