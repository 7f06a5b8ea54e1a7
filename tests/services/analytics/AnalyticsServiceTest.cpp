// The analytics service: the common parameters, the one map every network is handed, a network
// that fails, the diagnostic log line and the millisecond clock.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/core/WallClock.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/DateTimeExtensions.h"
#include "services/analytics/UtcClock.h"

namespace {

using Analytics::AnalyticsParameters;
using Analytics::ParametersRef;

// A network that records what it is handed, and can be told to fail.
struct RecordingNetwork final : Analytics::IAnalyticsNetwork {
  // Stores a reference to the caller's list, so several networks built with the same list write
  // into one sequence, which shows the order of calls across networks and not just within one.
  explicit RecordingNetwork(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void Init() override {
    // Recorded before the throw, so a failing network still leaves proof that it was called.
    log.push_back(name + ".Init");
    if (failing) throw std::runtime_error("no SDK");
  }
  void Track(const std::string& eventName, ParametersRef parameters) override {
    log.push_back(name + "." + eventName);
    // Keeps the shared pointer, not a copy of the map: tests can compare object identity, and
    // would also see changes made to the map after the call.
    maps.push_back(parameters);
    if (failing) throw std::runtime_error("SDK crashed");
  }
  std::string name;
  std::vector<std::string>& log;
  std::vector<ParametersRef> maps;
  // Read on each call, so a test can switch it after the network has been handed to a service.
  bool failing = false;
};

struct AnalyticsServiceTest : ::testing::Test {
  AnalyticsServiceTest() {
    runtime.SetRealClock(clock);
    // Simulated time starts at 5000 ms, so after an advance of 1.25 s an event is stamped 5000 +
    // 1250 = 6250.
    Analytics::UtcClock::FixStart(Analytics::DateTimeExtensions::DateTime(std::chrono::milliseconds(5000)));
    for (const char* name : {"first", "second", "third"}) networks.push_back(std::make_shared<RecordingNetwork>(name, log));
  }
  // Converts the recording networks to the interface pointers the service takes. Both lists share
  // the same objects, so a test still reaches each network through `networks` while the service
  // uses it.
  Analytics::AnalyticsService Service() {
    return Analytics::AnalyticsService({networks.begin(), networks.end()}, common);
  }
  Engine::RuntimeContext runtime;
  std::shared_ptr<Engine::SimulatedClock> clock = std::make_shared<Engine::SimulatedClock>();
  Analytics::CommonParametersProvider common;
  // Declared before `networks`, which hold references to it: members are destroyed in reverse
  // order, so the list outlives its writers in the fixture.
  std::vector<std::string> log;
  std::vector<std::shared_ptr<RecordingNetwork>> networks;
};

TEST_F(AnalyticsServiceTest, EveryNetworkGetsTheCallersOwnMapWithTheCurrentTimeInOrder) {
  Analytics::AnalyticsService service = Service();
  clock->Advance(1.25);
  // A caller's own "event_timestamp" is replaced and keeps its place; its other entries stay.
  auto mine = std::make_shared<AnalyticsParameters>(
      AnalyticsParameters{{"event_timestamp", std::int64_t{1}}, {"placement", std::string("main_screen")}});
  service.Track("ad-interstitial_show", mine);
  EXPECT_EQ(log, (std::vector<std::string>{"first.ad-interstitial_show", "second.ad-interstitial_show",
                                           "third.ad-interstitial_show"}));
  // Comparing shared pointers compares addresses, so an equal copy handed to one network would
  // fail here.
  for (const auto& network : networks) EXPECT_EQ(network->maps.back(), mine) << "the same map object";
  EXPECT_EQ(mine->ToJson(), Engine::Json::parse(R"({"event_timestamp": 6250, "placement": "main_screen"})"));
  // The JSON comparison sees only the number 6250; this also pins the stored type to 64 bits,
  // which a millisecond time since 1970 needs.
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(*mine->Find("event_timestamp")));
  // No map: a new one with the time alone, still one object for all.
  service.Track("bi_install", nullptr);
  // Must be an ASSERT, since the next line dereferences the pointer.
  ASSERT_TRUE(networks[0]->maps.back());
  EXPECT_EQ(networks[0]->maps.back()->ToJson(), Engine::Json::parse(R"({"event_timestamp": 6250})"));
  EXPECT_EQ(networks[2]->maps.back(), networks[0]->maps.back());
}

TEST_F(AnalyticsServiceTest, ANetworkThatFailsIsLoggedAndTheNetworksAfterItStillGetTheirTurn) {
  Analytics::AnalyticsService service = Service();
  // Set before Init, so the second network throws both when started and when tracking.
  networks[1]->failing = true;
  // Has to exist before Init runs, because the first expected error is logged there.
  Engine::LogCapture capture;
  service.Init();
  EXPECT_NO_THROW(service.Track("ad-interstitial_show", nullptr));
  // "second.ad-interstitial_show" shows that a network whose Init threw is still given events; the
  // "third" entries show that neither loop stops at the exception.
  EXPECT_EQ(log, (std::vector<std::string>{"first.Init", "second.Init", "third.Init", "first.ad-interstitial_show",
                                           "second.ad-interstitial_show", "third.ad-interstitial_show"}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "failed to start: no SDK"));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "failed to track ad-interstitial_show: SDK crashed"));
}

// A null map and an empty one both give the bare prefix, without even the event name. Otherwise
// "ev : " is followed by "name : value ;" for each parameter, with no space between entries.
TEST(AnalyticsServiceDebugLog, WritesTheNameThenEachParameterOrNothingForAnEmptyMap) {
  const AnalyticsParameters empty;
  const AnalyticsParameters two{{"placement", std::string("main_screen")}, {"count", std::int32_t{3}}};
  const AnalyticsParameters flags{{"on", true}, {"none", std::monostate{}}, {"r", 0.5}};
  const struct {
    const AnalyticsParameters* parameters;
    const char* line;
  } cases[] = {
      {nullptr, "DEBUG_ANALYTICS_LOG: "},
      {&empty, "DEBUG_ANALYTICS_LOG: "},
      {&two, "DEBUG_ANALYTICS_LOG: ev : placement : main_screen ;count : 3 ;"},
      {&flags, "DEBUG_ANALYTICS_LOG: ev : on : true ;none : null ;r : 0.5 ;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Analytics::AnalyticsService::DebugLogText("ev", c.parameters), c.line);
}

TEST(DateTimeExtensions, CountsWholeMillisecondsSinceTheUnixEpoch) {
  using namespace std::chrono;
  using Analytics::DateTimeExtensions;
  const struct {
    // Adding microseconds converts implicitly to this type, which chrono allows only when nothing
    // is lost, so a DateTime must be at least that fine.
    DateTimeExtensions::DateTime at;
    std::int64_t millis;
  } cases[] = {
      {DateTimeExtensions::UnixEpoch, 0},
      {DateTimeExtensions::UnixEpoch + milliseconds(1500), 1500},  // 1970-01-01T00:00:01.5
      {DateTimeExtensions::UnixEpoch + microseconds(999), 0},      // fractions cut off
      {DateTimeExtensions::UnixEpoch + microseconds(2'000'999), 2000},
      {DateTimeExtensions::UnixEpoch + milliseconds(1767225600000), 1767225600000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(time_point_cast<DateTimeExtensions::DateTime::duration>(c.at)),
              c.millis);
}

}  // namespace

namespace {

TEST(UtcClock, FollowsASimulatedRealClockFromAFixedInstantAndOtherwiseTheSystemsClock) {
  using Analytics::DateTimeExtensions;
  using Analytics::UtcClock;
  {
    // The block destroys this context before the simulated one below is created.
    Engine::RuntimeContext wall;  // the wall clock's real time
    const std::int64_t system = DateTimeExtensions::NowUnixWithMillis(std::chrono::system_clock::now());
    // The two clocks are read one after the other, so up to a second may lie between them.
    EXPECT_NEAR(static_cast<double>(DateTimeExtensions::NowUnixWithMillis(UtcClock::Now())), static_cast<double>(system),
                1000.0);
    EXPECT_FALSE(UtcClock::IsFixed());
  }
  Engine::RuntimeContext simulated;
  auto clock = std::make_shared<Engine::SimulatedClock>();
  simulated.SetRealClock(clock);
  clock->Advance(2.5);
  // No start is set in this test, so time counts from the default constant: 2.5 s adds 2500 ms.
  EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(UtcClock::Now()), UtcClock::SIMULATED_START_UNIX_MS + 2500);
  EXPECT_TRUE(UtcClock::IsFixed());
}

// A run's wall clock rules: a headless run (or --clock) starts it at a fixed instant and its
// analytics repeat; a window run a person plays starts it at the system's time, and so do its
// event times and a fresh AppsFlyer id, although its frames step "real" time as a replay does.
TEST(UtcClock, FollowsTheRunsWallClockAndRepeatsOnlyFromAFixedStart) {
  using Analytics::DateTimeExtensions;
  using Analytics::UtcClock;
  Engine::RuntimeContext run;
  auto clock = std::make_shared<Engine::SimulatedClock>();
  run.SetRealClock(clock);

  // The start is in seconds and the result in milliseconds: 1,800,000,000 s plus 1.25 s gives
  // 1,800,000,001,250.
  Engine::WallClock::StartAt(Engine::WallClock::TimePoint(std::chrono::seconds(1'800'000'000)));
  clock->Advance(1.25);
  EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(UtcClock::Now()), 1'800'000'001'250);
  EXPECT_TRUE(UtcClock::IsFixed());

  const auto now = std::chrono::system_clock::now();
  // The simulated clock already stands at 1.25 s here, yet only the 2.0 s advanced afterwards
  // count: the expected time is `now` + 2000 ms, not + 3250. Passing false marks the start as not
  // fixed, while time still follows the simulated clock.
  Engine::WallClock::StartAt(now, false);
  clock->Advance(2.0);
  // `now` carries a fraction of a millisecond, so the tolerance of 1 ms leaves room for rounding.
  EXPECT_NEAR(static_cast<double>(DateTimeExtensions::NowUnixWithMillis(UtcClock::Now())),
              static_cast<double>(DateTimeExtensions::NowUnixWithMillis(now)) + 2000.0, 1.0);
  EXPECT_FALSE(UtcClock::IsFixed()) << "a person's window run sends real times and a random device id";
}

}  // namespace
