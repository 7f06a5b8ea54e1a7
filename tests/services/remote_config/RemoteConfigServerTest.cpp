// The remote configuration against the development server on 127.0.0.1: retries and back-off on
// the simulated clock, offline starts, activated values that outlive the run, and values that
// are wrong in every way a server can get them wrong.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

#include "DevServer.h"
#include "RemoteConfigFixture.h"
#include "engine/net/LoopbackServers.h"

namespace {

using namespace RemoteConfigTests;
using RemoteConfig::GameRemoteConfig;

std::string Times(const std::vector<double>& times) {
  std::ostringstream text;
  for (double t : times) text << (text.tellp() > 0 ? " " : "") << std::round(t * 10) / 10;  // to a tenth: frames are 1/60 s
  return text.str();
}

// A development server answering from a file of this test's own.
class RemoteConfigServerTest : public RemoteConfigFixture {
 protected:
  void Serve(const std::string& values, int failFirst = 0) {
    WriteFile(served.Path() / "remote-config.json", values);
    DevTools::DevServerOptions options;
    options.remoteConfigFile = served.Path() / "remote-config.json";
    options.failFirst = failFirst;
    server = std::make_unique<DevTools::DevServer>(options);
    server->Start();
  }
  std::string Url() const { return server->Url("/remote-config"); }

  TempFolder served;
  std::unique_ptr<DevTools::DevServer> server;
};

TEST_F(RemoteConfigServerTest, AServerThatFailsSomeTimesIsRetriedOnlineAtOnceAndOfflineAfterEachWait) {
  struct Case {
    const char* name;
    int failFirst;
    int attempts;
    double onlineFrom;  // simulated seconds; 0: online from the start
    const char* fetches;  // simulated times of the fetches
    int requests;         // what reached the server
    bool applied;         // the server's values were applied
  };
  const Case cases[] = {
      {"online, fails twice, three attempts", 2, 3, 0.0, "0 0 0", 3, true},
      {"online, fails three times, three attempts", 3, 3, 0.0, "0 0 0", 3, false},
      // Offline after the first failure: waits of 1 s and 2 s, online again at 2.5 s, so the
      // fourth attempt is a fetch at 3 s.
      {"offline until 2.5 s, fails once, four attempts", 1, 4, 2.5, "0 3", 2, true},
      // The same, three attempts: the 2 s wait used up the third, and the run stopped.
      {"offline until 2.5 s, fails once, three attempts", 1, 3, 2.5, "0", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(R"({"ad_inter_timeout": "30"})", c.failFirst);
    Online(c.onlineFrom == 0.0);
    const double start = clock->Now();
    GameRemoteConfig& config = Compose(Url(), Designer(c.attempts, 2));
    Play(6.0, [&](double now) { Online(now - start >= c.onlineFrom); });
    std::vector<double> fetches;
    for (double t : provider->fetchTimes) fetches.push_back(t - start);
    EXPECT_EQ(Times(fetches), c.fetches);
    EXPECT_EQ(server->remoteConfigRequests(), c.requests);
    EXPECT_EQ(config.interTimeoutAfterInter, c.applied ? 30 : 45);
    EXPECT_EQ(updates.back().fromServer, c.applied);
    EXPECT_EQ(WaitsPending(), 0u) << "the run is over";
    Restart();
    updates.clear();
    std::filesystem::remove_all(data.Path() / RemoteConfig::RemoteConfigService::FOLDER);
  }
}

TEST_F(RemoteConfigServerTest, TheFetchWaitsForFirebaseToBeReadyAndAsksOnceItIs) {
  Serve(R"({"ad_inter_timeout": "30"})");
  readiness.NotReadyYet();
  GameRemoteConfig& config = Compose(Url(), Designer(3, 2));
  // Not ready: the fetch run waits without asking and without using up attempts.
  Play(2.0);
  EXPECT_EQ(server->remoteConfigRequests(), 0);
  EXPECT_EQ(config.interTimeoutAfterInter, 45);
  EXPECT_EQ(readiness.Observers(), 1u) << "the waiting fetch";
  // Ready: one request, the values applied, the one-shot handler gone.
  readiness.BecomeReady();
  Play(1.0);
  EXPECT_EQ(server->remoteConfigRequests(), 1);
  EXPECT_EQ(config.interTimeoutAfterInter, 30);
  EXPECT_TRUE(updates.back().fromServer);
  EXPECT_EQ(readiness.Observers(), 0u);
}

TEST_F(RemoteConfigServerTest, AnOfflineStartWithNoServerKeepsTheDesignerValuesAndNeverWaitsForReal) {
  LoopbackServers::RawListener nobody(false);  // a port where nothing listens
  Online(false);
  const auto start = std::chrono::steady_clock::now();
  GameRemoteConfig& config = Compose(nobody.Url("/remote-config"), Designer(3, 2));
  // Applied at once from what the service holds (nothing yet): the designer values.
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_FALSE(updates[0].fromServer);
  EXPECT_EQ(config.interTimeoutAfterInter, 45);
  EXPECT_TRUE(config.InterPlacements().HasPlacement("main_screen"));
  // The first fetch fails; then waits of 1 s and 2 s pass on the simulated clock, without a
  // fetch, and the run stops when the third wait would use up the last attempt.
  Play(0.9);
  EXPECT_EQ(WaitsPending(), 1u);
  Play(2.2);
  EXPECT_EQ(Times(provider->fetchTimes), "0");
  EXPECT_EQ(WaitsPending(), 0u);
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0)
      << "three simulated seconds took real ones";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "could not connect"));
}

TEST_F(RemoteConfigServerTest, ActivatedValuesOutliveTheRunAndStartTheNextOneWithoutAServer) {
  Serve(R"({"ad_inter_timeout": "30", "ad_inter_placements": {"value": ["main_screen", "level_end"]},
            "ad_banner_enabled": "true", "not_a_field": 7})");
  {
    GameRemoteConfig& config = Compose(Url());
    Play(0.1);
    EXPECT_EQ(config.interTimeoutAfterInter, 30);
    EXPECT_TRUE(config.InterPlacements().HasPlacement("level_end"));
  }
  const std::filesystem::path kept = data.Path() / "RemoteConfig" / "activated.json";
  ASSERT_TRUE(std::filesystem::exists(kept));
  Restart();
  server.reset();  // the next start finds no server at all

  updates.clear();
  GameRemoteConfig& again = Compose("");
  // Before any frame: the kept values, applied as the configuration is made.
  EXPECT_EQ(again.interTimeoutAfterInter, 30);
  EXPECT_TRUE(again.bannerEnabled);
  EXPECT_TRUE(again.InterPlacements().HasPlacement("level_end"));
  EXPECT_EQ(again.interTimeoutAfterReward, 40) << "a key the server never published keeps the designer value";
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_FALSE(updates[0].fromServer);
  Play(1.0);
  EXPECT_EQ(provider->fetchTimes.size(), 1u);
  EXPECT_EQ(updates.size(), 1u) << "without a server the fetch never answers and is not retried";
}

TEST_F(RemoteConfigServerTest, PlacementsThatAreNotAListAllowNothingAndNeverStopTheStart) {
  Serve(R"({"ad_inter_placements": "main_screen", "ad_rewarded_placements": "",
            "ad_banner_placements": {"value": "main_screen"}, "ad_inter_timeout": "30"})");
  for (int start = 0; start < 2; ++start) {  // the second start reads them from the kept file
    SCOPED_TRACE(start == 0 ? "fetched" : "kept");
    GameRemoteConfig* config = nullptr;
    ASSERT_NO_THROW(config = &Compose(start == 0 ? Url() : ""));
    Play(0.1);
    EXPECT_EQ(config->interTimeoutAfterInter, 30) << "the other values still apply";
    EXPECT_FALSE(config->InterPlacements().HasPlacement("main_screen"));
    EXPECT_TRUE(config->InterPlacements().value.empty());
    EXPECT_TRUE(config->RewardedPlacements().value.empty());
    EXPECT_TRUE(config->BannerPlacements().value.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The placements of \"ad_inter_placements\" are not a list"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The placements of \"ad_rewarded_placements\" are not a list (it is empty)"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"ad_banner_placements\" are not a list (its \"value\" is not a list"));
    Restart();
  }
}

TEST_F(RemoteConfigServerTest, AValueThatCannotBeConvertedIsTreatedAsAKeyTheServerDoesNotPublish) {
  Serve(R"({"ad_inter_timeout": "soon", "ad_reward_timeout": " 12 ", "ad_inter_enabled": "maybe",
            "ad_banner_enabled": "ON", "ad_interstitial_minlevel": 4294967299, "minimal_app_version": 2})");
  GameRemoteConfig& config = Compose(Url());
  Play(0.1);
  EXPECT_EQ(config.interTimeoutAfterInter, 45);
  EXPECT_TRUE(config.interEnabled);
  EXPECT_EQ(config.interTimeoutAfterReward, 12);
  EXPECT_TRUE(config.bannerEnabled);
  EXPECT_EQ(config.interMinLevel, 3) << "a 64-bit whole number is cut to 32 bits";
  EXPECT_EQ(config.minimalAppVersion, "2") << "a number read as text is its JSON text";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The remote value of \"ad_inter_timeout\" is not a 32-bit whole number"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The remote value of \"ad_inter_enabled\" is not a true or false"));
  EXPECT_TRUE(updates.back().fromServer);
}

TEST_F(RemoteConfigServerTest, AnAnswerThatIsNotASetOfValuesIsAFailedFetch) {
  struct Case {
    const char* answer;
    const char* why;
  };
  const Case cases[] = {
      {R"(["ad_inter_timeout", 30])", "it is a JSON array, not an object of keys and values"},
      {R"({"ad_inter_timeout": )", "it is not JSON"},
      {"", "it is not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Serve(c.answer);
    GameRemoteConfig& config = Compose(Url(), Designer(2, 2));
    Play(0.1);
    EXPECT_EQ(server->remoteConfigRequests(), 2) << "failed, and tried again at once";
    EXPECT_EQ(config.interTimeoutAfterInter, 45);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.why));
    EXPECT_FALSE(std::filesystem::exists(service->activeFile()));
    Restart();
  }
}

TEST_F(RemoteConfigServerTest, ADamagedFileOfActivatedValuesIsSetAsideWithAWarning) {
  WriteFile(data.Path() / "RemoteConfig" / "activated.json", R"({"ad_inter_timeout": "3)");
  GameRemoteConfig& config = Compose("");
  EXPECT_EQ(config.interTimeoutAfterInter, 45);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "cannot be read (it is not JSON"));
}

TEST_F(RemoteConfigServerTest, AServerThatAcceptsAndNeverAnswersDoesNotHoldUpTheStartOrTheFrames) {
  http = std::make_unique<Engine::HttpClient>(Engine::HttpLimits{0.2, 0.3});
  LoopbackServers::RawListener silent;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  GameRemoteConfig& config = Compose(silent.Url("/remote-config"));
  EXPECT_LT(elapsed(), 0.1) << "making the configuration waited for the server";
  EXPECT_EQ(config.interTimeoutAfterInter, 45);
  // The frames go on while the request waits: no frame waits for it.
  int frames = 0;
  double slowest = 0.0;
  while ((provider->fetchTimes.size() < 3 || http->InFlight() > 0) && elapsed() < 10.0) {
    const auto before = std::chrono::steady_clock::now();
    clock->Advance(kFrame);
    runtime.delays().RunDue();
    runtime.dispatcher().Drain();
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  runtime.dispatcher().Drain();
  EXPECT_EQ(provider->fetchTimes.size(), 3u) << "three attempts, each cut at its deadline";
  EXPECT_EQ(http->InFlight(), 0u);
  EXPECT_GT(frames, 60);
  EXPECT_LT(slowest, 0.1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "timed out after 0.3 s"));
  EXPECT_EQ(config.interTimeoutAfterInter, 45);
}

}  // namespace
