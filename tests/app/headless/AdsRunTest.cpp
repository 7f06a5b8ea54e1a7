// Advertising in headless runs of the whole game: a run asks for no advertisement and reports
// none, while a developer's --ads scenario puts one on screen over the game, where it takes
// every press until it goes, and the report follows the request, the show and its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessGame.h"
#include "shared/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using SaveTestSupport::TempFolder;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

long FrameAt(double seconds) { return static_cast<long>(seconds * 60.0); }

// A tap at `seconds` on a point of the play field that is not under the advertisement's close
// button (screen points count from the bottom left): down, then up five frames later.
void Tap(Engine::ReplayFile& replay, double seconds) {
  replay.pointer.push_back({FrameAt(seconds), Engine::PointerAction::Down, 60.0f, 400.0f});
  replay.pointer.push_back({FrameAt(seconds) + 5, Engine::PointerAction::Up, 60.0f, 400.0f});
}

json PlayRun(const fs::path& data, const std::string& scenario, const Engine::ReplayFile& replay, double seconds) {
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = data;
  options.quitAfter = seconds;
  options.replay = replay;
  if (!scenario.empty()) options.adsScenario = Ads::AdsScenario::Parse(scenario, "scenario.json");
  return json::parse(App::RunHeadless(options).reportJson);
}

std::vector<json> Events(const json& report, const std::string& name) {
  std::vector<json> found;
  for (const json& e : report["events"])
    if (e["event"] == name) found.push_back(e);
  return found;
}

TEST(AdsRun, AnInterstitialTakesThePressesMeantForThePlayFieldUntilItCloses) {
  TempFolder data;
  Engine::ReplayFile replay;
  Tap(replay, 62.0);  // on the advertisement: the level must not start
  Tap(replay, 66.0);  // after it closed: this one starts the level
  // The interstitial may come 60 s after start ("ad_interstitial_mintime"); it closes itself 3 s in.
  const json report = PlayRun(data.Path(), R"({"network": {"autoCloseAfter": 3},
      "requests": [{"at": 61, "interstitial": "main_screen"}]})",
                          replay, 70.0);
  const std::vector<json> ads = Events(report, "ads");
  ASSERT_EQ(ads.size(), 4u) << report.dump();
  EXPECT_EQ(ads[0]["value"], json({{"request", "interstitial"}, {"placement", "main_screen"}}));
  EXPECT_EQ(ads[1]["value"], json({{"show", "interstitial"}}));
  EXPECT_EQ(ads[2]["value"], json({{"end", "interstitial"}, {"how", "closed"}}));
  EXPECT_EQ(ads[3]["value"], json({{"result", true}, {"request", "interstitial"}, {"placement", "main_screen"}}));
  EXPECT_NEAR(ads[1]["t"].get<double>(), 61.0, 0.05);
  EXPECT_NEAR(ads[2]["t"].get<double>(), 64.0, 0.05);
  const std::vector<json> starts = Events(report, "OnStartLevel");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_GT(starts[0]["t"].get<double>(), 66.0);
}

TEST(AdsRun, RequestsBeforeTheMinimumTimeAndFailuresAreReportedWithTheirResults) {
  TempFolder data;
  // Nobody presses: the main screen stays up, and the run goes on to its end.
  const json report = PlayRun(data.Path(), R"({"network": {"interstitialFill": 0},
      "requests": [{"on": "MainScreen", "interstitial": "main_screen"},
                   {"at": 61, "interstitial": "main_screen"}]})",
                              {}, 62.0);
  std::vector<json> values;
  for (const json& e : Events(report, "ads")) values.push_back(e["value"]);
  ASSERT_EQ(values.size(), 5u) << report.dump();
  // As the main screen opens: refused at once by the start-up wait.
  EXPECT_EQ(values[1], json({{"result", false}, {"request", "interstitial"}, {"placement", "main_screen"}}));
  // At 61 s nothing ever filled: the network says so.
  EXPECT_EQ(values[2], json({{"request", "interstitial"}, {"placement", "main_screen"}}));
  EXPECT_EQ(values[3], json({{"end", "interstitial"}, {"how", "failed"}, {"reason", "No interstitial loaded to show"}}));
  EXPECT_EQ(values[4]["result"], false);
}

TEST(AdsRun, TheNoAdsWindowOpensModallyOverTheMainScreen) {
  TempFolder data;
  const json report = PlayRun(data.Path(), R"({"requests": [{"at": 2, "window": "NoAds"}]})", {}, 3.0);
  const std::vector<json> windows = Events(report, "windows");
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.back()["value"], json({"MainScreen", "NoAds"}));
  EXPECT_TRUE(Events(report, "ads").empty());  // a window, not an advertisement
}

TEST(AdsRun, AGameWithoutAScenarioAsksForNoAdvertisement) {
  TempFolder data;
  Engine::ReplayFile replay;
  Tap(replay, 2.0);
  const json report = PlayRun(data.Path(), "", replay, 90.0);
  EXPECT_EQ(Events(report, "OnStartLevel").size(), 1u);
  EXPECT_TRUE(Events(report, "ads").empty());
}

}  // namespace
