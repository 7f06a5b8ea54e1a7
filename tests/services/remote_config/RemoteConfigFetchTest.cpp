// The fetch runs of a remote configuration against a scripted provider, on the simulated clock:
// how many attempts, when, and what a wait costs.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <sstream>

#include "RemoteConfigFixture.h"
#include "engine/core/Assert.h"

namespace {

using namespace RemoteConfigTests;
using RemoteConfig::BaseRemoteConfig;
using RemoteConfig::RemoteValue;
using RemoteConfig::RemoteValueType;

// Answers each fetch at once with the next scripted answer (false once they run out), holds
// one value for "ad_inter_timeout", and records when it was asked.
class ScriptedProvider final : public RemoteConfig::IRemoteConfigProvider {
 public:
  ScriptedProvider(std::deque<bool> answers, const Engine::Clock& clock) : answers_(std::move(answers)), clock_(clock) {}
  Engine::Async<bool> FetchFromServerAsync() override {
    fetchTimes.push_back(clock_.Now());
    const bool answer = !answers_.empty() && answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    if (answer) timeout = 30;
    return Engine::Async<bool>::FromResult(answer);
  }
  std::optional<RemoteValue> GetValue(const std::string&, RemoteValueType) override { return RemoteValue(timeout); }
  bool HasKey(const std::string& key) override { return key == "ad_inter_timeout"; }

  std::vector<double> fetchTimes;
  std::int32_t timeout = 12;  // what the service held from an earlier activation

 private:
  std::deque<bool> answers_;
  const Engine::Clock& clock_;
};

std::string Times(const std::vector<double>& times) {
  std::ostringstream text;
  for (double t : times) text << (text.tellp() > 0 ? " " : "") << std::round(t * 10) / 10;
  return text.str();
}

using RemoteConfigFetchTest = RemoteConfigFixture;

TEST_F(RemoteConfigFetchTest, AttemptsAndWaitsFollowTheConnectionAndTheAnswers) {
  constexpr double kNever = 1e9;
  struct Case {
    const char* name;
    int attempts;
    int coefficient;
    double onlineFrom;  // simulated seconds
    std::deque<bool> answers;
    const char* fetches;
    double endsAt;  // when the run has nothing left to wait for
    bool fromServer;
  };
  const Case cases[] = {
      // Offline from the start: fetch (n 0) fails, waits 1 s (n 1), 2 s (n 2), then the 4 s wait
      // would make n 3: the run stops at 3 s without fetching again.
      {"3 attempts, k 2, offline", 3, 2, kNever, {}, "0", 3.0, false},
      // Back after the 1 s wait: a new run at once with n 2, which fails online, so n 3 stops.
      {"3 attempts, k 2, online after the first wait", 3, 2, 0.5, {}, "0 1", 1.0, false},
      {"3 attempts, online, all fail", 3, 2, 0.0, {}, "0 0 0", 0.0, false},
      {"3 attempts, online, the second answers", 3, 2, 0.0, {false, true}, "0 0", 0.0, true},
      // Waits of 1, 3, 9 and 27 s: the run ends at 40 s with n 5.
      {"5 attempts, k 3, offline", 5, 3, kNever, {}, "0", 40.0, false},
      {"4 attempts, k 2, online at 2.5 s, then it answers", 4, 2, 2.5, {false, true}, "0 3", 3.0, true},
      {"no attempt at all", 0, 2, 0.0, {true}, "", 0.0, false},
      {"1 attempt, offline: no wait is worth making", 1, 2, kNever, {}, "0", 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Online(c.onlineFrom <= 0.0);
    updates.clear();
    ScriptedProvider scripted(c.answers, *clock);
    RemoteConfig::GameRemoteConfig config(Designer(c.attempts, c.coefficient));
    config.OnUpdated.Join([&](bool fromServer) { updates.push_back({clock->Now(), fromServer}); });
    const double start = clock->Now();
    config.Construct(scripted);
    EXPECT_EQ(config.interTimeoutAfterInter, 12) << "the values the service already held apply at once";
    auto online = [&](double now) { Online(now - start >= c.onlineFrom); };
    if (c.endsAt > 0.0) {
      Play(c.endsAt - 0.1, online);
      EXPECT_GT(WaitsPending(), 0u) << "still waiting just before " << c.endsAt << " s";
    }
    Play(c.endsAt > 0.0 ? 0.2 : 0.1, online);
    EXPECT_EQ(WaitsPending(), 0u) << "over at " << c.endsAt << " s";
    std::vector<double> fetches;
    for (double t : scripted.fetchTimes) fetches.push_back(t - start);
    EXPECT_EQ(Times(fetches), c.fetches);
    EXPECT_EQ(updates.back().fromServer, c.fromServer);
    EXPECT_EQ(updates.size(), c.fromServer ? 2u : 1u) << "values are applied once at start, once after success";
    EXPECT_EQ(config.interTimeoutAfterInter, c.fromServer ? 30 : 12);
  }
}

TEST_F(RemoteConfigFetchTest, AConfigurationGoneBeforeItsWaitEndsLeavesTheWaitHarmless) {
  Online(false);
  ScriptedProvider scripted({}, *clock);
  {
    RemoteConfig::GameRemoteConfig config(Designer(3, 2));
    config.Construct(scripted);
    Play(0.5);
    EXPECT_EQ(WaitsPending(), 1u);
  }
  Online(true);
  Play(2.0);  // the wait ends with nobody there: no fetch, no crash
  EXPECT_EQ(scripted.fetchTimes.size(), 1u);
}

TEST(BackoffWait, IsThePowerInWholeSecondsKeptWithinWhatATimerTakes) {
  constexpr std::int64_t kLongest = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t coefficient;
    int attempts;
    std::int64_t milliseconds;
  };
  const Case cases[] = {
      {2, 0, 1000},     {2, 1, 2000},       {2, 2, 4000},          {3, 3, 27000},
      {0, 0, 1000},     {0, 3, 0},          {1, 40, 1000},
      {10, 6, 1000000000},  // 10^6 s still fits 32 bits of milliseconds
      {10, 7, kLongest},    // 10^7 s is 10^10 ms: it wrapped in 32 bits
      {2, 31, kLongest},    {2, 2000, kLongest},  // the power itself is too large for a double
      {-2, 3, 0},           // a negative wait waits nothing
      {-2, 2, 4000},
      {std::numeric_limits<std::int32_t>::max(), 2, kLongest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coefficient) + "^" + std::to_string(c.attempts));
    EXPECT_EQ(BaseRemoteConfig::BackoffWaitMilliseconds(c.coefficient, c.attempts), c.milliseconds);
  }
}

TEST_F(RemoteConfigFetchTest, ApplyingValuesBeforeTheConfigurationIsInjectedIsAProgrammingFault) {
  Engine::AssertCapture asserts;
  RemoteConfig::GameRemoteConfig config(Designer());
  EXPECT_THROW(config.UpdateFields(false), Engine::Error);
  EXPECT_THROW(config.Initialize(), Engine::Error);
}

}  // namespace
