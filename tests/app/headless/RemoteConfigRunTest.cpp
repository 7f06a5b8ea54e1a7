// The remote configuration in headless runs of the whole game: fetched from the address a run is
// given into its data folder, and never holding the run up, whatever the server does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "DevServer.h"
#include "app/headless/HeadlessGame.h"
#include "engine/net/LoopbackServers.h"
#include "services/remote_config/RemoteConfigSettings.h"
#include "shared/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using SaveTestSupport::TempFolder;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

App::HeadlessOptions Options(const fs::path& data, const std::string& remoteConfig, double seconds) {
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = data;
  options.quitAfter = seconds;
  if (!remoteConfig.empty()) options.serviceAddresses[RemoteConfig::RemoteConfigSettings::SERVICE] = remoteConfig;
  return options;
}

TEST(RemoteConfigRun, ARunToldAnAddressKeepsTheServersValuesInItsDataFolder) {
  TempFolder data, served;
  std::ofstream(served.Path() / "values.json") << R"({"ad_inter_timeout": "90", "ad_banner_enabled": true})";
  DevTools::DevServerOptions serving;
  serving.remoteConfigFile = served.Path() / "values.json";
  DevTools::DevServer server(serving);
  server.Start();
  const fs::path kept = data.Path() / "RemoteConfig" / "activated.json";
  App::HeadlessGame game(Options(data.Path(), server.Url("/remote-config"), 60.0));
  // Frames until the answer is in: it arrives in real time, off the frame thread.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(kept) && std::chrono::steady_clock::now() < until) {
    ASSERT_TRUE(game.Step());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  game.Finish();
  EXPECT_EQ(server.remoteConfigRequests(), 1);
  std::ifstream in(kept);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "{\n  \"ad_inter_timeout\": \"90\",\n  \"ad_banner_enabled\": true\n}");
}

TEST(RemoteConfigRun, AServerThatNeverAnswersHoldsUpNeitherTheRunNorItsEnd) {
  TempFolder data;
  LoopbackServers::RawListener silent;
  const auto start = std::chrono::steady_clock::now();
  App::HeadlessResult result = App::RunHeadless(Options(data.Path(), silent.Url("/remote-config"), 2.0));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The request would wait ten seconds for its answer; the run ends first and cuts it.
  EXPECT_LT(took, 8.0);
  EXPECT_FALSE(result.reportJson.empty());
  EXPECT_FALSE(fs::exists(data.Path() / "RemoteConfig" / "activated.json"));
}

}  // namespace
