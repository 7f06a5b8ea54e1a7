// A daily quest done in real play: level 1 is won (the day's "Win 1 level" task), continue leads
// back to the main screen, the daily-quest button opens the window, the task's claim pays its
// coins and the window closes; level 2 is won after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

}  // namespace

TEST(QuestReplay, ADailyTaskDoneInPlayIsClaimedFromTheMainScreenAndPaysOnce) {
  const fs::path saves = fs::temp_directory_path() / ("stickstride-quest-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves;
  options.level = 0;
  options.levels = 2;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / "quest-daily-claim.json").string());
  const App::HeadlessResult result = App::RunHeadless(options);
  ASSERT_TRUE(result.finished);
  const nlohmann::json report = nlohmann::json::parse(result.reportJson);

  // The claim: the only wallet change made while the main screen is the window shown.
  std::vector<std::string> stack;
  std::vector<double> paidOnMainScreen;
  int wins = 0, walls = 0;
  for (const auto& e : report["events"]) {
    if (e["event"] == "windows") stack = e["value"].get<std::vector<std::string>>();
    if (e["event"] == "quest" && e["value"]["event"] == "WinLevel") {
      ++wins;
    }
    if (e["event"] == "quest" && e["value"]["event"] == "CutWall") ++walls;
    if (e["event"] == "wallet" && stack == std::vector<std::string>{"MainScreen"}) paidOnMainScreen.push_back(e["value"]["change"]);
  }
  EXPECT_EQ(wins, 2) << "each won level is reported to the quests";
  EXPECT_EQ(walls, 4) << "levels 1 and 2 each have two walls that cut the stick, each cutting it over several steps";
  EXPECT_EQ(paidOnMainScreen, std::vector<double>{50.0}) << report["events"].dump();

  const nlohmann::json daily = ReadJson(saves / "Saves" / "DailyQuestData.sav");
  ASSERT_TRUE(daily["ActiveQuests"].contains("101")) << daily.dump();
  EXPECT_EQ(daily["ActiveQuests"]["101"]["Progress"], 2);
  EXPECT_EQ(daily["ActiveQuests"]["101"]["GettingReward"], true);
  const nlohmann::json achievements = ReadJson(saves / "Saves" / "AchievementsData.sav");
  EXPECT_EQ(achievements["Achievements"]["1"]["Value"], 2) << "two wins towards the first achievement";
  fs::remove_all(saves);
}
