// The designer-data rules the quests rely on, checked when the configurations are bound.
#include <gtest/gtest.h>

#include "shared/quest/QuestConfigCheck.h"
#include "shared/quest/QuestFixture.h"

#include <filesystem>

#include "engine/data/DirectoryAssetFiles.h"

using namespace QuestTest;
namespace fs = std::filesystem;

// Checks the designer-data rules in two ways: against small configurations broken on purpose,
// where the whole list of messages must match, and against the quest files in the asset folder,
// where the list must be empty. The second test also asks that the event types it names each have
// an achievement, since a report without one fails.
TEST(QuestConfigCheck, NamesEachBrokenRuleWithItsPlace) {
  AchievementsConfig achievements;
  achievements.TasksData = {Task(1, EventType::WinLevel, {1, 5}, {Coins(10), Coins(20)}),
                            Task(2, EventType::CutWall, {3, 9}, {Coins(10)}),  // a stage without a reward
                            Task(3, EventType::CutWall, {}, {})};
  DailyQuestsConfig daily;
  // Task id 101 stands in two categories with different event types. Ids must be unique across all
  // categories, and the later place is the one reported.
  daily.Categories = {{2, {{1, Task(101, EventType::WinLevel, {1}, {Coins(5)})}}},
                      {1, {{1, Task(101, EventType::CutWall, {1}, {Coins(5)})}, {1, Task(102, EventType::CutWall, {1}, {})}}}};
  const std::vector<std::string> problems = QuestConfigCheck::Problems(achievements, daily);
  // Paths count from 0, so achievement 2 sits at /TasksData/1. The order is part of the check:
  // achievements first, then daily quests by category. The valid achievement 1 adds no line.
  const std::vector<std::string> expected = {
      "Achievements: /TasksData/1: achievement 2 has 2 stages but 1 rewards",
      "Achievements: /TasksData/2: task 3 has no ConditionData",
      "Achievements: /TasksData/2: task 3 has no RewardData",
      "DailyQuests: /Categories/0: Size 2 but 1 items",
      "DailyQuests: /Categories/1/Items/0/TaskData: daily task id 101 is listed twice",
      "DailyQuests: /Categories/1/Items/1/TaskData: task 102 has no RewardData",
  };
  EXPECT_EQ(problems, expected);
}

TEST(QuestConfigCheck, TheGamesAndTheExamplesQuestsKeepEveryRule) {
  Engine::ComponentRegistry components;
  // The files are read from the source tree. The registry can stay empty because only
  // configurations are loaded here, no objects with components.
  Engine::ResourceStore store(components, std::make_shared<Engine::DirectoryAssetFiles>(fs::path(STICKSTRIDE_SOURCE_DIR) / "assets"));
  for (const std::string folder : {"Quest/", "Quest/Example/"}) {
    auto achievements = store.Load<AchievementsConfig>(folder + "Achievements");
    auto daily = store.Load<DailyQuestsConfig>(folder + "DailyQuests");
    EXPECT_EQ(QuestConfigCheck::Problems(*achievements, *daily), std::vector<std::string>{}) << folder;
    // Every type the game reports without a parameter needs an achievement (the report fails otherwise).
    for (const EventType reported : {EventType::CompleteAchievement})
      EXPECT_FALSE(achievements->GetAchievementsByType(reported).empty()) << folder;
  }
  auto game = store.Load<AchievementsConfig>("Quest/Achievements");
  for (const EventType reported : {EventType::WinLevel, EventType::CollectCoins, EventType::CutWall, EventType::VaultWithStick})
    EXPECT_FALSE(game->GetAchievementsByType(reported).empty()) << EventTypeName(reported);
  auto example = store.Load<AchievementsConfig>("Quest/Example/Achievements");
  for (const EventType reported : {EventType::TestType, EventType::TestType1})
    EXPECT_FALSE(example->GetAchievementsByType(reported).empty()) << EventTypeName(reported);
}
