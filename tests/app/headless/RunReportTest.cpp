// A headless run's report of what happens around the level, its focus and pause changes, and
// when a run of K levels stops.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessGame.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ReplayFile.h"
#include "shared/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using SaveTestSupport::TempFolder;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

struct RunFixture : ::testing::Test {
  TempFolder saves;
  App::HeadlessOptions options;

  RunFixture() {
    options.assetsRoot = kAssets;
    options.dataDir = saves.Path();
    options.level = 0;
    options.replay = Engine::ReplayFile::Load((kAssets / "replays" / "level1-win.json").string());
  }
  nlohmann::json Play() { return nlohmann::json::parse(App::RunHeadless(options).reportJson); }
  static std::vector<nlohmann::json> Events(const nlohmann::json& report, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& e : report["events"])
      if (e["event"] == name) found.push_back(e["value"]);
    return found;
  }
  long LastInputFrame() const { return options.replay->pointer.back().frame; }
};

TEST_F(RunFixture, TheReportFollowsTheScenesAndTheWalletToTheFinalBalance) {
  const nlohmann::json report = Play();
  ASSERT_EQ(report["result"], "victory");
  // Only the game's own scene steps, in order: nothing of the engine's before the splash scene.
  std::vector<std::string> steps;
  for (const auto& scene : Events(report, "scene"))
    for (const auto& [kind, name] : scene.items()) steps.push_back(kind + " " + name.get<std::string>());
  EXPECT_EQ(steps, (std::vector<std::string>{"load Splash", "unload Splash", "load Loading", "load Game", "load Ui",
                                             "unload Loading", "unload Ui", "unload Game"}));
  EXPECT_EQ(Events(report, "windows").front(), nlohmann::json::array({"MainScreen"}));
  EXPECT_EQ(report["events"].back()["event"], "save") << "the shutdown save, last";
  EXPECT_EQ(Events(report, "save").size(), 1u) << "no focus loss: only the shutdown saves";
  EXPECT_EQ(Events(report, "hud").back(), "70") << "the counter follows the wallet";
  // From an empty wallet, every change adds up to the balance the report ends with.
  double sum = 0.0, balance = 0.0;
  const auto wallet = Events(report, "wallet");
  ASSERT_FALSE(wallet.empty()) << "the top-up at the end pays into the wallet";
  for (const auto& change : wallet) {
    sum += change["change"].get<double>();
    EXPECT_DOUBLE_EQ(change["balance"].get<double>(), sum);
    balance = change["balance"];
  }
  EXPECT_DOUBLE_EQ(balance, report["wallet"].get<double>());
}

TEST_F(RunFixture, FocusAndPauseReachTheApplicationBeforeTheirFrames) {
  using Engine::AppStateKind;
  options.replay->appState = {{20, AppStateKind::Focus, false}, {20, AppStateKind::Pause, true},
                              {25, AppStateKind::Pause, false}, {26, AppStateKind::Focus, true}};
  std::vector<std::pair<long, bool>> focus, pause;  // frames played when each was heard
  bool joined = false;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    if (joined) return;
    joined = true;  // the game's runtime is current here
    Engine::Application::focusChanged().Join([&](bool v) { focus.emplace_back(Engine::Time::frameCount(), v); });
    Engine::Application::pauseChanged().Join([&](bool v) { pause.emplace_back(Engine::Time::frameCount(), v); });
  };
  const nlohmann::json report = Play();
  EXPECT_EQ(focus, (std::vector<std::pair<long, bool>>{{20, false}, {26, true}}));
  EXPECT_EQ(pause, (std::vector<std::pair<long, bool>>{{20, true}, {25, false}}));
  EXPECT_EQ(report["result"], "victory") << "the changes stop nothing in a headless run";
}

TEST_F(RunFixture, ARunStopsAfterItsLevelsAndWhatFollowsTheLastOrAtItsTimeLimit) {
  const nlohmann::json one = Play();
  ASSERT_EQ(one["result"], "victory");
  const long endFrames = one["frames"];
  ASSERT_GT(endFrames, LastInputFrame()) << "the replay presses nothing after the level's end";

  // Two levels, but nothing is left to press after the first: it waits for the time limit.
  options.levels = 2;
  options.quitAfter = endFrames / 60.0 + 2.0;
  fs::remove_all(saves.Path());
  App::HeadlessResult two = App::RunHeadless(options);
  EXPECT_FALSE(two.finished);
  EXPECT_EQ(nlohmann::json::parse(two.reportJson)["frames"], endFrames + 120);

  // One level and a tap a second after its end: the run waits for the tap, then stops.
  options.levels = 1;
  options.quitAfter.reset();
  const float x = options.replay->pointer.back().x, y = options.replay->pointer.back().y;
  options.replay->pointer.push_back({endFrames + 60, Engine::PointerAction::Down, x, y});
  options.replay->pointer.push_back({endFrames + 63, Engine::PointerAction::Up, x, y});
  fs::remove_all(saves.Path());
  App::HeadlessResult tapped = App::RunHeadless(options);
  EXPECT_TRUE(tapped.finished);
  const nlohmann::json report = nlohmann::json::parse(tapped.reportJson);
  EXPECT_EQ(report["frames"], endFrames + 64);
  EXPECT_EQ(report["result"], "victory") << "the per-level members describe the level that ended";
}

// Asked to stop at the main screen, a run ends with the frame that first shows it, before the
// replay's press, and says so on the log as that frame ends; one stopped sooner never saw it.
TEST_F(RunFixture, AskedToStopAtTheMainScreenARunEndsWithTheFrameThatFirstShowsIt) {
  const nlohmann::json whole = Play();
  double shownAt = -1.0;
  for (const auto& e : whole["events"])
    if (shownAt < 0 && e["event"] == "windows" && e["value"] == nlohmann::json::array({"MainScreen"})) shownAt = e["t"];
  ASSERT_GT(shownAt, 0.0) << "the main screen comes a few frames after the splash scene";
  const long shownFrame = std::lround(shownAt * 60.0);
  ASSERT_LT(shownFrame, options.replay->pointer.front().frame) << "the replay presses after it";

  options.quitAtMainScreen = true;
  fs::remove_all(saves.Path());
  Engine::LogCapture log;
  const App::HeadlessResult stopped = App::RunHeadless(options);
  EXPECT_TRUE(stopped.mainScreenShown);
  const nlohmann::json report = nlohmann::json::parse(stopped.reportJson);
  EXPECT_EQ(report["frames"], shownFrame);
  EXPECT_EQ(report["result"], "running");
  EXPECT_EQ(Events(report, "windows").back(), nlohmann::json::array({"MainScreen"}));
  EXPECT_TRUE(Events(report, "OnStartLevel").empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "The main screen is up after " + std::to_string(shownFrame) + " frames"))
      << "the log says when";

  options.quitAfter = (shownFrame - 1) / 60.0;
  fs::remove_all(saves.Path());
  const App::HeadlessResult early = App::RunHeadless(options);
  EXPECT_FALSE(early.mainScreenShown);
  EXPECT_EQ(nlohmann::json::parse(early.reportJson)["frames"], shownFrame - 1);
}

}  // namespace
