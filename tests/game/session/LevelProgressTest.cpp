// The saved level number and its change notification.
#include <gtest/gtest.h>

#include <climits>

#include "game/session/LevelProgressData.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "shared/save/SaveTestSupport.h"

using namespace Game::Saves::Coins;
using QuorlinCommon::SaveSystem::DataContainer;

namespace {

// Checks the saved level number at three levels: the bare record with its arithmetic, the
// decorator that changes the record and notifies subscribers, and the file that the save container
// writes and reads. The fixture serves the file tests, where Start() plays the part of a program
// launch over a folder that outlives each container. The other tests need no disk and build their
// record directly.
class LevelProgressTest : public ::testing::Test {
 protected:
  // Registering is what loads an existing file or writes the defaults, so a file prepared by a
  // test must be in place before this call. A repeated call replaces the container and returns a
  // new record, filled from disk.
  std::shared_ptr<LevelProgressData> Start() {
    container_ = std::make_unique<DataContainer>(Engine::PosixFileSystem::Shared(), temp_.Path() / "Saves");
    auto record = std::make_shared<LevelProgressData>();
    container_->RegisterSaveable(record);
    return record;
  }
  std::filesystem::path File() const { return temp_.Path() / "Saves" / "LevelProgressData.sav"; }

  SaveTestSupport::TempFolder temp_;
  std::unique_ptr<DataContainer> container_;
};

}  // namespace

TEST_F(LevelProgressTest, AFirstStartPlaysLevelZeroAndWritesItsFile) {
  EXPECT_EQ(Start()->LevelNumber(), 0);
  // The text is compared whole, so a change in type name, key, order or indentation fails here.
  EXPECT_EQ(SaveTestSupport::ReadText(File()), R"({
  "$type": "Game.Saves.Coins.LevelProgressData, Stickstride",
  "levelNumber": 0
})");
}

TEST_F(LevelProgressTest, ASavedNumberIsLoadedAsItIsAndAChangeIsSavedWithTheContainer) {
  SaveTestSupport::WriteText(File(), R"({"$type": "Game.Saves.Coins.LevelProgressData, Stickstride", "levelNumber": 57})");
  auto record = Start();
  EXPECT_EQ(record->LevelNumber(), 57);  // the session clamps it when it builds the level
  LevelProgressDataDecorator decorator(record);
  // This changes only the record in memory, 57 + 1 = 58; Save() puts it on disk, where the second
  // Start() finds it.
  decorator.AddLevelNumber(1);
  container_->Save();
  EXPECT_EQ(Start()->LevelNumber(), 58);
}

TEST(LevelProgressDecorator, ChangesTheRecordAndThenTellsEveryJoinedCallbackOnce) {
  auto record = std::make_shared<LevelProgressData>();
  LevelProgressDataDecorator decorator(record);
  ILevelInfo& info = decorator;
  std::vector<std::pair<char, int>> calls;
  // Each callback notes the number it sees when called, so a notification sent before the change
  // would record the old value.
  info.SubscribeLevelNumberUpdate([&] { calls.emplace_back('a', record->LevelNumber()); });
  Engine::EventId b = info.SubscribeLevelNumberUpdate([&] { calls.emplace_back('b', info.LevelNumber()); });

  decorator.AddLevelNumber(1);  // a won level
  EXPECT_EQ(info.LevelNumber(), 1);
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}}));

  info.UnSubscribeLevelNumberUpdate(b);
  // With b gone only a is told: 1 + 4 = 5, then 5 - 5 = 0, one call for each change.
  decorator.AddLevelNumber(4);
  decorator.RemoveLevelNumber(decorator.LevelNumber());  // wrapping to the first level
  EXPECT_EQ(record->LevelNumber(), 0);
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'a', 5}, {'a', 0}}));
}

TEST(LevelProgressData, AddsAndRemovesWithoutBoundsWrappingInsteadOfOverflowing) {
  LevelProgressData record;
  record.RemoveLevelNumber(3);
  EXPECT_EQ(record.LevelNumber(), -3);
  // -3 + 2147483647 gives 2147483644; adding 4 passes INT_MAX by one and wraps to INT_MIN.
  record.AddLevelNumber(INT_MAX);
  record.AddLevelNumber(4);  // a number from a hand-edited file may be anything
  EXPECT_EQ(record.LevelNumber(), INT_MIN);
  record.RemoveLevelNumber(INT_MIN);
  EXPECT_EQ(record.LevelNumber(), 0);
}

TEST(LevelProgressData, DeclaredTypeNameMatchesTheCppNamespaceAndTruncatedFilesLoadTheDefault) {
  EXPECT_EQ(LevelProgressData::TYPE.CppName(), SaveTestSupport::CppTypeName<LevelProgressData>());
  LevelProgressData record;
  // A number other than the default 0, so a truncated file that still yielded it could not pass
  // for defaults.
  record.AddLevelNumber(123456);
  SaveTestSupport::ExpectEveryTruncationLoadsDefaults(record);
}
