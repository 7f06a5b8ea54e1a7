// A committed replay that meets an interstitial over the main screen (its --ads scenario asks
// for one), presses the advertisement's close button, and then wins level 1.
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
using json = nlohmann::ordered_json;  // members in the report's order
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

TEST(AdsReplay, TheCloseButtonPressedEndsTheInterstitialAndTheLevelIsWonAfterIt) {
  const fs::path saves = fs::temp_directory_path() / ("stickstride-ads-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves;
  options.level = 0;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays/ads-interstitial-close.json").string());
  options.adsScenario = Ads::AdsScenario::Load((kAssets / "replays/ads-interstitial-close.scenario.json").string());
  const json report = json::parse(App::RunHeadless(options).reportJson);
  fs::remove_all(saves);

  std::vector<std::string> flow;  // the ads events and the level's start and end, in order
  double closedAt = 0.0, startedAt = 0.0;
  for (const json& e : report["events"]) {
    if (e["event"] == "ads") flow.push_back(e["value"].dump());
    if (e["event"] == "ads" && e["value"].contains("end")) closedAt = e["t"].get<double>();
    if (e["event"] == "OnStartLevel") startedAt = e["t"].get<double>();
    if (e["event"] == "OnStartLevel" || e["event"] == "OnVictoryLevel") flow.push_back(e["event"]);
  }
  EXPECT_EQ(flow, (std::vector<std::string>{
                      R"({"request":"interstitial","placement":"main_screen"})", R"({"show":"interstitial"})",
                      R"({"end":"interstitial","how":"closed"})",
                      R"({"result":true,"request":"interstitial","placement":"main_screen"})", "OnStartLevel",
                      "OnVictoryLevel"}));
  EXPECT_GT(closedAt, 61.0);  // nothing but its button closes it
  EXPECT_GT(startedAt, closedAt);
  EXPECT_EQ(report["result"], "victory");
}

}  // namespace
