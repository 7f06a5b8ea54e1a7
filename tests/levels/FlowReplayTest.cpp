// Runs of two levels through the windows: win, continue, win the next, continue; lose, restart,
// win the same one; open the settings panel on the main screen first, then win, continue, win,
// continue. Each loses and regains the focus once on the main screen between them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

struct FlowCase {
  const char* replay;
  int lastLevel;                     // index of the level the report ends on
  std::vector<std::string> ends;     // the session's end events, in order
  std::vector<std::string> windows;  // the non-empty window stacks in order, one name each
};

nlohmann::json Play(const FlowCase& c) {
  const fs::path saves = fs::temp_directory_path() / ("stickstride-flow-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves;
  options.level = 0;
  options.levels = 2;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / (std::string(c.replay) + ".json")).string());
  const App::HeadlessResult result = App::RunHeadless(options);
  fs::remove_all(saves);
  EXPECT_TRUE(result.finished);
  return nlohmann::json::parse(result.reportJson);
}

class FlowReplay : public testing::TestWithParam<FlowCase> {};

TEST_P(FlowReplay, GoesThroughTheWindowsPaysEveryCoinAndSavesOnFocusLossAndShutdownOnly) {
  const FlowCase& c = GetParam();
  const nlohmann::json report = Play(c);
  EXPECT_EQ(report["level"], c.lastLevel) << "the report describes the last level";
  EXPECT_EQ(report["result"], "victory");

  std::vector<std::string> ends, windows;
  int saves = 0;
  double lastFocusSave = -1, balance = 0, t = 0;
  for (const auto& e : report["events"]) {
    const std::string name = e["event"];
    t = e["t"];
    if (name == "OnVictoryLevel" || name == "OnLoseLevel") ends.push_back(name);
    if (name == "windows" && !e["value"].empty()) {
      ASSERT_EQ(e["value"].size(), 1u) << "a normal run shows one window at a time: " << e.dump();
      windows.push_back(e["value"][0]);
    }
    if (name == "wallet") {
      // Each flying coin pays one as it arrives; the top-up pays the rest of earned x multiplier.
      EXPECT_GT(e["value"]["change"].get<double>(), 0.0);
      balance += e["value"]["change"].get<double>();
      EXPECT_DOUBLE_EQ(e["value"]["balance"].get<double>(), balance);
    }
    if (name == "save") {
      EXPECT_EQ(e["value"], true);
      ++saves;
      if (saves == 1) lastFocusSave = t;
    }
  }
  EXPECT_EQ(ends, c.ends);
  EXPECT_EQ(windows, c.windows);
  EXPECT_EQ(saves, 2) << "one for the focus loss, none for its return, one at shutdown";
  EXPECT_LT(lastFocusSave, t) << "the focus save comes before the shutdown";
  EXPECT_EQ(report["events"].back()["event"], "save") << "the shutdown save ends the run";
  EXPECT_DOUBLE_EQ(balance, report["wallet"].get<double>());
}

const FlowCase kFlows[] = {
    {"flow-win-continue", 1, {"OnVictoryLevel", "OnVictoryLevel"},
     {"MainScreen", "GameScreen", "Victory", "MainScreen", "GameScreen", "Victory", "MainScreen"}},
    {"flow-lose-restart", 0, {"OnLoseLevel", "OnVictoryLevel"},
     {"MainScreen", "GameScreen", "Lose", "MainScreen", "GameScreen", "Victory", "MainScreen"}},
    // The press on the settings button neither starts the level nor opens a window.
    {"flow-settings-win", 1, {"OnVictoryLevel", "OnVictoryLevel"},
     {"MainScreen", "GameScreen", "Victory", "MainScreen", "GameScreen", "Victory", "MainScreen"}},
};

INSTANTIATE_TEST_SUITE_P(Flows, FlowReplay, testing::ValuesIn(kFlows),
                         [](const auto& info) {
                           std::string name = std::string(info.param.replay).substr(5);
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
