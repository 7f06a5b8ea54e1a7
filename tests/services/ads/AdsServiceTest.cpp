// The ads service: which shows its pacing rules allow, what it asks of the network, what it
// reports, and how each show completes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "AdsFixture.h"
#include "services/ads/AdsAvailableService.h"

namespace AdsTest {
namespace {

// What happened before the request, one show's worth.
enum class Before { Nothing, InterstitialClosed, InterstitialFailed, RewardEarned, RewardedClosedUnrewarded };

// The three waits are in seconds and default to 0, meaning no wait, so each case sets only the
// rule it looks at.
struct PacingCase {
  const char* name;
  Before before;
  double secondsAfter;  // from that show's end (from the start when nothing came before) to the request
  bool allowed;
  int interTimeout = 0;   // "ad_inter_timeout"
  int rewardTimeout = 0;  // "ad_reward_timeout"
  int minTime = 0;        // "ad_interstitial_mintime"
  bool enabled = true;    // "ad_inter_enabled"
  // Used for the checked request only; the show that comes before it always runs on "main_screen".
  const char* placement = "main_screen";
};

class AdsPacing : public AdsFixture, public ::testing::WithParamInterface<PacingCase> {
 protected:
  // Needs a started service and a configuration that allows the earlier show. The ASSERTs end only
  // this helper, not the test that called it, but they still mark the test as failed.
  void Live(Before before) {
    if (before == Before::InterstitialClosed || before == Before::InterstitialFailed) {
      auto show = service->ShowInterstitialAwaitable("main_screen");
      if (before == Before::InterstitialClosed)
        adapter.OpenAndClose();
      else
        adapter.failed("no fill");
      // The show's completion is handed to the frame thread, so it has to be drained before
      // IsDone() can be relied on.
      Settle();
      ASSERT_TRUE(show.IsDone());
    }
    if (before == Before::RewardEarned || before == Before::RewardedClosedUnrewarded) {
      auto show = service->ShowRewardedAwaitable("main_screen");
      if (before == Before::RewardEarned) adapter.rewarded();
      adapter.rewardedClosed();
      // The clock now stands one second after the close, which the caller takes off the time it
      // still has to play.
      Play(1.0);  // the wait for a late reward
      ASSERT_TRUE(show.IsDone());
    }
  }
};

TEST_P(AdsPacing, AllowsAnInterstitialOnlyOnceEveryWaitIsOver) {
  const PacingCase& c = GetParam();
  // The configuration is filled in before Start(), so the start-up wait is already in force when
  // the service notes its starting time.
  config.interTimeoutAfterInter = c.interTimeout;
  config.interTimeoutAfterReward = c.rewardTimeout;
  config.interTimeoutAfterOpenApp = c.minTime;
  config.interEnabled = c.enabled;
  Start();
  // A history is lived past the start-up wait, which only the minimum-time cases look at.
  if (c.before != Before::Nothing) {
    Play(c.minTime);
    Live(c.before);
  }
  // The waits count from the show's end, whatever frame that came in.
  Play(c.secondsAfter - (c.before == Before::RewardEarned || c.before == Before::RewardedClosedUnrewarded ? 1.0 : 0.0));
  // In "RewardBlocks44s" one second was already played while the rewarded show ended, so 43 more
  // were played above and the check falls at 44 s, short of the 45 s wait. A wait that has lasted
  // exactly its length is over: 60 s after the close with a wait of 60 s is allowed.
  EXPECT_EQ(service->InterstitialAvailable(c.placement), c.allowed);

  // A refused request completes at once, asks the network nothing and reports nothing.
  const auto calls = adapter.calls.size();
  const auto events = AdEvents().size();
  auto show = service->ShowInterstitialAwaitable(c.placement);
  if (!c.allowed) {
    EXPECT_EQ(Outcome(show), "false");
    EXPECT_EQ(adapter.calls.size(), calls);
    EXPECT_EQ(AdEvents().size(), events);
  } else {
    // Allowed shows stay open here because the scripted network reports nothing until the test
    // raises it.
    EXPECT_EQ(Outcome(show), "pending");
    EXPECT_EQ(adapter.calls.back(), "ShowInterstitial");
  }
}

// Each wait is tried one second before its end and exactly at its end. The failed interstitial and
// the unrewarded close are followed by a request after one second with a long wait configured,
// which shows that neither of them starts that wait.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsPacing,
    ::testing::Values(
        PacingCase{"ClosedInterstitialBlocks59s", Before::InterstitialClosed, 59.0, false, 60},
        PacingCase{"ClosedInterstitialFreesAt60s", Before::InterstitialClosed, 60.0, true, 60},
        PacingCase{"FailedInterstitialStartsNoWait", Before::InterstitialFailed, 1.0, true, 60},
        PacingCase{"MinimumTimeBlocks29sAfterStart", Before::Nothing, 29.0, false, 0, 0, 30},
        PacingCase{"MinimumTimeFreesAt30s", Before::Nothing, 30.0, true, 0, 0, 30},
        PacingCase{"RewardBlocks44s", Before::RewardEarned, 44.0, false, 0, 45},
        PacingCase{"RewardFreesAt45s", Before::RewardEarned, 45.0, true, 0, 45},
        PacingCase{"UnrewardedCloseStartsNoWait", Before::RewardedClosedUnrewarded, 1.0, true, 0, 45},
        PacingCase{"SwitchOff", Before::Nothing, 1.0, false, 0, 0, 0, false},
        PacingCase{"PlacementInAnotherLetterCase", Before::Nothing, 1.0, false, 0, 0, 0, true, "Main_Screen"},
        PacingCase{"PlacementNotListed", Before::Nothing, 1.0, false, 0, 0, 0, true, "victory"}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, TheWaitsReadTheConfigurationAtTheMomentOfTheCheck) {
  config.interTimeoutAfterInter = 60;
  Start();
  auto show = service->ShowInterstitialAwaitable("main_screen");
  adapter.OpenAndClose();
  Play(30.0);
  EXPECT_FALSE(service->InterstitialAvailable("main_screen"));
  // 30 s have passed since the close. Against 60 the request was refused, against 30 it is
  // allowed, with no new show or restart in between.
  config.interTimeoutAfterInter = 30;  // a fetch applied a new value meanwhile
  EXPECT_TRUE(service->InterstitialAvailable("main_screen"));
  config.interPlacements = R"({"value":["victory"]})";
  // The placements are JSON text, put in force by this call. The provider has no values of its
  // own, so the text set above stands.
  config.UpdateFields(false);
  EXPECT_FALSE(service->InterstitialAvailable("main_screen"));
  EXPECT_TRUE(service->InterstitialAvailable("victory"));
}

TEST_F(AdsFixture, AnInterstitialReportsItsStartAndShowAndLoadsTheNextOnClose) {
  Start();
  auto show = service->ShowInterstitialAwaitable("main_screen");
  // An ad was ready, so no load comes before the show.
  EXPECT_EQ(adapter.calls, (std::vector<std::string>{"Initialize", "ShowInterstitial"}));  // one was ready
  adapter.opened();
  // The start is reported when the network opens the ad, not when the show is requested.
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"ad-interstitial_start placement=main_screen"});
  adapter.closed();
  Settle();
  EXPECT_EQ(Outcome(show), "true");
  EXPECT_EQ(adapter.calls.back(), "LoadInterstitial");
  EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad-interstitial_start placement=main_screen",
                                                  "ad-interstitial_show placement=main_screen"}));
  // The clock has not moved since the close, so the noted time equals the present one exactly.
  EXPECT_EQ(service->lastInterstitialTime(), Ads::AdsService::Now());
  // The show's handlers are gone: another close reaches nobody.
  adapter.closed();
  EXPECT_EQ(AdEvents().size(), 2u);
}

TEST_F(AdsFixture, AnInterstitialNotLoadedIsLoadedFirstOnlyWhenOnline) {
  Start();
  adapter.interstitialReady = false;
  service->ShowInterstitialAwaitable("main_screen");
  // The show is asked for right after the load, without waiting for the load to finish.
  EXPECT_EQ(adapter.calls, (std::vector<std::string>{"Initialize", "LoadInterstitial", "ShowInterstitial"}));
  // Ends the first show so that its handlers are gone; otherwise it would also hear the failure
  // raised for the offline show below.
  adapter.failed("x");

  adapter.calls.clear();
  // The override is shared by the whole process and is not undone here; the fixture's constructor
  // sets it back for the next test.
  Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);
  auto offline = service->ShowInterstitialAwaitable("main_screen");
  EXPECT_EQ(adapter.calls, std::vector<std::string>{"ShowInterstitial"});  // asked all the same
  adapter.failed("No interstitial loaded to show");
  Settle();
  EXPECT_EQ(Outcome(offline), "false");
  EXPECT_EQ(AdEvents().back(), "ad-interstitial_fail placement=main_screen fail_reason=No interstitial loaded to show");
  EXPECT_EQ(adapter.calls, std::vector<std::string>{"ShowInterstitial"});  // no new load after a failure
}

TEST_F(AdsFixture, EveryPendingShowHearsEveryNotification) {
  Start();
  // A second request is not refused while the first is pending, because the waits count from a
  // show's end and none has ended yet.
  auto first = service->ShowInterstitialAwaitable("main_screen");
  auto second = service->ShowInterstitialAwaitable("main_screen");
  adapter.OpenAndClose();
  Settle();
  EXPECT_EQ(Outcome(first), "true");
  EXPECT_EQ(Outcome(second), "true");
  EXPECT_EQ(AdEvents().size(), 4u);  // a start and a show for each
}

TEST_F(AdsFixture, AShowTheNetworkNeverAnswersStaysPending) {
  Start();
  auto show = service->ShowInterstitialAwaitable("main_screen");
  adapter.opened();
  // Ten minutes without a close: the service has no time limit of its own, so a caller may wait
  // for as long as the network stays silent.
  Play(600.0);
  EXPECT_EQ(Outcome(show), "pending");
}

// A rewarded show that ends one way or another, with the reward reported at `rewardAt` seconds
// from the close (negative: before it), or a failure at `failAt`.
struct GraceCase {
  const char* name;
  // Seconds from the close. Any negative value means just before it, and an empty one means that
  // no reward comes.
  std::optional<double> rewardAt;
  std::optional<double> failAt;
  const char* outcome;
  bool rewardHeard;  // "ad-rewarded_show" sent and the reward's time noted
};

class RewardedGrace : public AdsFixture, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(RewardedGrace, TheCloseWaits1000MsForTheRewardAndThenDecides) {
  const GraceCase& c = GetParam();
  Start();
  auto show = service->ShowRewardedAwaitable("main_screen");
  // A rewarded show reports its start at the request, before the network has answered, unlike an
  // interstitial.
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"ad-rewarded_start placement=main_screen"});
  if (c.rewardAt && *c.rewardAt < 0) adapter.rewarded();
  adapter.rewardedClosed();
  // What the network reports after the close, in time order.
  std::vector<std::pair<double, std::function<void()>>> after;
  if (c.rewardAt && *c.rewardAt >= 0) after.emplace_back(*c.rewardAt, [this] { adapter.rewarded(); });
  if (c.failAt)
    after.emplace_back(*c.failAt, [this] { adapter.rewardedFailed("520 : The advertisement failed on screen"); });
  // The reward is added first whatever its time, so the list must be sorted. In
  // "FailureThenRewardDuringTheWait" this puts the failure at 0.25 s ahead of the reward at 0.75
  // s.
  std::sort(after.begin(), after.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  double now = 0.0;
  // Plays only the gap to each report. With reports at 0.25 and 0.75 it plays 0.25 s and then 0.5
  // s, and the last Play below adds 1.25 s.
  for (auto& [at, report] : after) {
    Play(at - now);
    now = at;
    report();
  }
  // Always ends two seconds after the close, past the one-second wait and past the latest reward
  // at 1.5 s.
  Play(2.0 - now);
  EXPECT_EQ(Outcome(show), c.outcome);
  const std::vector<std::string> events = AdEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "ad-rewarded_show placement=main_screen"), c.rewardHeard ? 1 : 0);
  // Once the ad has closed, a failure is not reported and does not settle the show; only the
  // reward decides.
  EXPECT_EQ(std::count(events.begin(), events.end(), "ad-rewarded_fail placement=main_screen fail_reason=520 : The advertisement failed on screen"), 0);
  // DateTime::min() stands for no reward so far. The late reward must leave it untouched, or it
  // would start the wait that holds back interstitials.
  EXPECT_EQ(service->lastRewardedTime() != Ads::AdsService::DateTime::min(), c.rewardHeard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedGrace,
    ::testing::Values(GraceCase{"RewardBeforeTheClose", -1.0, std::nullopt, "true", true},
                      GraceCase{"Reward500MsAfterTheClose", 0.5, std::nullopt, "true", true},
                      GraceCase{"Reward1500MsAfterTheCloseIsLost", 1.5, std::nullopt, "false", false},
                      GraceCase{"NoReward", std::nullopt, std::nullopt, "false", false},
                      GraceCase{"FailureDuringTheWaitChangesNothing", -1.0, 0.5, "true", true},
                      GraceCase{"FailureThenRewardDuringTheWait", 0.75, 0.25, "true", true}),
    [](const ::testing::TestParamInfo<GraceCase>& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, ARewardedFailureIsLoggedReportedAndCompletesFalse) {
  Start();
  auto show = service->ShowRewardedAwaitable("main_screen");
  adapter.rewardedFailed("509 : No rewarded video available to show");
  // No time is played, so the failure must complete the show at once, without the one-second wait
  // that follows a close.
  Settle();
  EXPECT_EQ(Outcome(show), "false");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "509 : No rewarded video available to show"));
  EXPECT_EQ(AdEvents().back(), "ad-rewarded_fail placement=main_screen fail_reason=509 : No rewarded video available to show");
}

TEST_F(AdsFixture, RewardedShowsAskTheNetworkEvenWithoutAnAdButReportNoStart) {
  Start();
  // The switch refuses the request before the adapter is asked, so Initialize stays the only call.
  config.rewardedEnabled = false;
  EXPECT_EQ(Outcome(service->ShowRewardedAwaitable("main_screen")), "false");
  EXPECT_EQ(adapter.calls, std::vector<std::string>{"Initialize"});
  EXPECT_TRUE(AdEvents().empty());

  config.rewardedEnabled = true;
  // A missing ad does not refuse the request: the network is still asked and the show stays
  // pending until it answers, but no start is reported.
  adapter.rewardedAvailable = false;
  auto show = service->ShowRewardedAwaitable("main_screen");
  EXPECT_EQ(adapter.calls.back(), "ShowRewarded");
  EXPECT_TRUE(AdEvents().empty());
  EXPECT_EQ(Outcome(show), "pending");
}

TEST_F(AdsFixture, BannersPassStraightToTheNetworkAndTheirAvailabilityReadsTheConfiguration) {
  Start();
  EXPECT_TRUE(service->BannerAvailable("main_screen"));
  config.bannerEnabled = false;
  EXPECT_FALSE(service->BannerAvailable("main_screen"));
  // Banners are still switched off here. The switch changes only what BannerAvailable answers, and
  // these calls go through regardless, so a caller has to check first.
  service->LoadBanner(Ads::IronSourceBannerSize::LARGE(), Ads::IronSourceBannerPosition::TOP);
  service->ShowBanner();
  service->HideBanner();
  service->DestroyBanner();
  // The 1 is the numeric value of the TOP position, as the scripted adapter writes it down.
  EXPECT_EQ(adapter.calls, (std::vector<std::string>{"Initialize", "LoadBanner LARGE 1", "ShowBanner", "HideBanner",
                                                     "DestroyBanner"}));
}

TEST_F(AdsFixture, TheAvailabilityForScreensAnswersFalseOfflineWithoutAskingTheService) {
  Start();
  Ads::AdsAvailableService available(*service);
  EXPECT_TRUE(available.IsInterstitialAvailable("main_screen"));
  EXPECT_TRUE(available.IsRewardedAvailable("main_screen"));
  Engine::Reachability::SetOverride(Engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(available.HasConnection());
  EXPECT_TRUE(service->RewardedAvailable("main_screen"));  // the service itself would allow it
  EXPECT_FALSE(available.IsInterstitialAvailable("main_screen"));
  EXPECT_FALSE(available.IsRewardedAvailable("main_screen"));
  // Mobile data counts as a connection just as the local network does.
  Engine::Reachability::SetOverride(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(available.IsRewardedAvailable("main_screen"));
  // Back online the service's own rules apply again, and this placement is not in the configured
  // list.
  EXPECT_FALSE(available.IsRewardedAvailable("victory"));
}

}  // namespace
}  // namespace AdsTest
