// Every level played from its committed replays, headless, as the program plays them: the winning
// replay must still win with the multiplier its coins earn, the losing one must still lose. A
// change to the game or to a level that breaks a level shows up here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"
#include "engine/platform/PersistentDataPath.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

struct LevelCase {
  int level;           // as players count: 1 is the first level of the list
  const char* replay;  // under assets/replays/
  const char* result;  // "victory" or "loss"
  int multiplier;      // the scales' multiplier a victory earns
  int scalesCoins;     // loose coins the stick swept onto the scales
};

// clang-format off
const LevelCase kLevels[] = {
  {1, "level1-win",  "victory", 5, 10},
  {1, "level1-lose", "loss",    1, 0},
  {2, "level2-win",  "victory", 5, 10},
  {2, "level2-lose", "loss",    1, 0},
  {3, "level3-win",  "victory", 5, 10},
  {3, "level3-lose", "loss",    1, 0},
  {4, "level4-win",  "victory", 5, 10},
  {4, "level4-lose", "loss",    1, 0},
  {5, "level5-win",  "victory", 5, 10},
  {5, "level5-lose", "loss",    1, 0},
  {6, "level6-win",  "victory", 5, 18},
  {6, "level6-lose", "loss",    1, 0},
  {7, "level7-win",  "victory", 5, 10},
  {7, "level7-lose", "loss",    1, 0},
  {8, "level8-win",  "victory", 5, 10},
  {8, "level8-lose", "loss",    1, 0},
};
// clang-format on

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "level " << c.level << ", " << c.replay << ": " << c.result << " x" << c.multiplier;
}

std::string PrintName(const testing::TestParamInfo<LevelCase>& info) {
  std::string name = info.param.replay;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

class TempSaves {
 public:
  TempSaves() : path_(fs::temp_directory_path() / ("stickstride-level-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
  }
  ~TempSaves() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

nlohmann::json Play(int level, const std::string& replay) {
  TempSaves saves;
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.level = level - 1;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / (replay + ".json")).string());
  options.quitAfter = 240.0;
  return nlohmann::json::parse(App::RunHeadless(options).reportJson);
}

int ScalesCount(const nlohmann::json& report) {
  for (const auto& e : report["events"])
    if (e["event"] == "scales") return e["value"].get<int>();
  return -1;
}

class LevelReplay : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelReplay, EndsAsItWasRecorded) {
  const LevelCase& c = GetParam();
  const nlohmann::json report = Play(c.level, c.replay);
  EXPECT_EQ(report["level"], c.level - 1);
  ASSERT_EQ(report["result"], c.result) << report.dump(1);
  if (std::string(c.result) == "victory") {
    EXPECT_EQ(report["multiplier"], c.multiplier);
    EXPECT_EQ(ScalesCount(report), c.scalesCoins) << "loose coins counted on the scales";
    // Every counted coin is paid, and the level's takings are multiplied.
    EXPECT_GE(report["wallet"].get<double>(), c.scalesCoins * c.multiplier);
  } else {
    EXPECT_EQ(ScalesCount(report), -1) << "a lost level never reaches the scales";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, testing::ValuesIn(kLevels), PrintName);

TEST(LevelReplays, EveryLevelOfTheListHasAWinningAndALosingReplayInTheTable) {
  std::ifstream in(kAssets / "settings/LevelContainer.json");
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, true, true);
  const int levels = static_cast<int>(list["Levels"].size());
  ASSERT_GE(levels, 1);
  for (int level = 1; level <= levels; ++level)
    for (const char* kind : {"win", "lose"}) {
      const std::string name = "level" + std::to_string(level) + "-" + kind;
      EXPECT_TRUE(fs::exists(kAssets / "replays" / (name + ".json"))) << name;
      bool listed = false;
      for (const LevelCase& c : kLevels) listed = listed || (name == c.replay && c.level == level);
      EXPECT_TRUE(listed) << name << " is not in the table of this test";
    }
}

TEST(LevelReplays, TheSameReplayTwiceGivesByteIdenticalReports) {
  const auto run = [] {
    TempSaves saves;
    App::HeadlessOptions options;
    options.assetsRoot = kAssets;
    options.dataDir = saves.path();
    options.level = 0;
    options.replay = Engine::ReplayFile::Load((kAssets / "replays/level1-win.json").string());
    return App::RunHeadless(options).reportJson;
  };
  const std::string first = run();
  EXPECT_EQ(first, run());
  EXPECT_NE(first.find("\"victory\""), std::string::npos);
}

}  // namespace
