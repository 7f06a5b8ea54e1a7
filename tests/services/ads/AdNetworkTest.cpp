// The adapter over the simulated ad network: the start-up calls, the order in which the network's
// notifications reach the adapter's lists, their texts, and a whole show through the ads service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "services/ads/IronSourceAdsAdapter.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace AdsTest {
namespace {

// The two keys differ, so a test can tell which one the adapter handed to the network and the log
// check can look for each of them.
constexpr const char* kIosKey = "0a1b2c3d";
constexpr const char* kAndroidKey = "4e5f6a7b";

/// The network and the adapter over it, with a journal of the adapter's notifications.
class AdNetworkTest : public AdsFixture {
 protected:
  // A listener that does not belong to the adapter, so that raising the list still calls something
  // once the adapter is gone.
  AdNetworkTest() { pause.Join([](bool) {}); }

  // The journal joins before Initialize() is called, so it hears the start-up notifications too.
  // The adapter keeps referring to the network it is given: a test that calls this a second time
  // must first reset the bridge and then the network, or the old adapter is left over a destroyed
  // network.
  void Make(Ads::AdNetworkBehaviour behaviour) {
    network = std::make_unique<Ads::SimulatedAdNetwork>(behaviour);
    bridge = std::make_unique<Ads::IronSourceAdsAdapter>(kIosKey, kAndroidKey, pause, *network);
    bridge->InterstitialAdReadyEvent().Join([this] { journal.push_back("ready"); });
    bridge->InterstitialAdOpenEvent().Join([this] { journal.push_back("open"); });
    bridge->InterstitialAdCloseEvent().Join([this] { journal.push_back("close"); });
    bridge->InterstitialAdFailEvent().Join([this](const std::string& why) { journal.push_back("fail " + why); });
    bridge->RewardedVideoAvailabilityChangedEvent().Join(
        [this](bool available) { journal.push_back(available ? "available" : "unavailable"); });
    bridge->RewardedCloseEvent().Join([this] { journal.push_back("rewarded close"); });
    bridge->RewardedFailedEvent().Join([this](const std::string& why) { journal.push_back("rewarded fail " + why); });
    bridge->RewardedRewardedEvent().Join([this] { journal.push_back("reward"); });
  }
  /// Plays frames with the network ticking, as the project context ticks it.
  void Run(double seconds) {
    // The loop stops within half a frame of the end, so a rounding error can neither add nor drop
    // a frame: Run(1.0) plays 64 frames and Run(kFrame) exactly one.
    const double end = clock->Now() + seconds;
    while (clock->Now() + kFrame / 2 < end) {
      clock->Advance(kFrame);
      runtime.delays().RunDue();
      // The tick comes before the drain, so whatever the network's notifications hand to the frame
      // thread still runs in the same frame.
      network->Tick();
      runtime.dispatcher().Drain();
    }
  }
  /// The service over the real adapter, as the installer composes it.
  Ads::AdsService& StartService() {
    // Needs Make() first, as it dereferences the bridge, and replaces the test's own call of
    // bridge->Initialize(), because the service's Initialize() calls the adapter's.
    service = std::make_unique<Ads::AdsService>(*bridge, config, analytics.game());
    service->Initialize();
    return *service;
  }

  // Each object refers to the next, so they go in this order. Left to the base destructor, the
  // service would be destroyed only after this class's members, with its adapter already gone.
  ~AdNetworkTest() override {
    service.reset();
    bridge.reset();
    network.reset();
  }

  // Declared before the bridge, and so destroyed after it: the adapter can still reach the list
  // while it is being destroyed.
  Engine::Event<bool> pause;  // the broadcaster's ApplicationPause list
  std::unique_ptr<Ads::SimulatedAdNetwork> network;
  std::unique_ptr<Ads::IronSourceAdsAdapter> bridge;
  std::vector<std::string> journal;
};

// Whole seconds are exact multiples of the frame, so Run(1.0) after Initialize() lasts just long
// enough for the first loads to finish.
Ads::AdNetworkBehaviour Quick() {
  Ads::AdNetworkBehaviour b;
  b.loadDelay = 1.0;
  b.interstitialSeconds = 2.0;
  b.rewardedSeconds = 3.0;
  return b;
}

TEST_F(AdNetworkTest, InitializeStartsTheNetworkWithTheAndroidKeyAndLoadsTheFirstInterstitial) {
  Make(Quick());
  bridge->Initialize();
  EXPECT_TRUE(network->initialized());
  EXPECT_EQ(network->appKey(), kAndroidKey);
  EXPECT_EQ(network->adUnits(), (std::vector<std::string>{"rewardedVideo", "banner", "interstitial"}));
  EXPECT_TRUE(network->trackNetworkState());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "integration is valid"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Initialize IronSrc"));
  // No frame has been played yet, so the load that Initialize() asked for is still waiting out its
  // delay of one second.
  EXPECT_FALSE(bridge->IsInterstitialReady());
  Run(1.0);
  EXPECT_TRUE(bridge->IsInterstitialReady());
  EXPECT_EQ(journal, (std::vector<std::string>{"ready", "available"}));
  // The keys are configuration: no line of the log holds them.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kAndroidKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kIosKey), std::string::npos) << line.text;
  }
}

TEST_F(AdNetworkTest, AnInterstitialOpensAndClosesInLaterTicksThanTheCallsThatCauseThem) {
  Make(Quick());
  bridge->Initialize();
  Run(1.0);
  // Drops the "ready" and "available" of the start-up, leaving only what the show itself causes.
  journal.clear();
  bridge->ShowInterstitial();
  EXPECT_TRUE(network->showing());
  EXPECT_TRUE(journal.empty());  // never from inside the call
  Run(kFrame);
  EXPECT_EQ(journal, std::vector<std::string>{"open"});
  EXPECT_FALSE(bridge->IsInterstitialReady());  // shown: loaded no more
  // Closing follows the same rule as opening: the journal is unchanged until the next tick reports
  // it.
  network->CloseShown();
  EXPECT_EQ(journal, std::vector<std::string>{"open"});
  Run(kFrame);
  EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}));
}

// What each failure reaches the adapter's observers as.
TEST_F(AdNetworkTest, FailuresReachObserversAsTheirTexts) {
  // With both shares at 0 no load ever fills, so the shows below are asked for with nothing to
  // show.
  Ads::AdNetworkBehaviour noFill = Quick();
  noFill.interstitialFill = 0.0;
  noFill.rewardedFill = 0.0;
  Make(noFill);
  bridge->Initialize();
  Run(1.0);
  EXPECT_FALSE(bridge->IsInterstitialReady());
  EXPECT_FALSE(bridge->IsRewardedAvailable());
  bridge->ShowInterstitial();
  bridge->ShowRewarded();
  Run(kFrame);
  // The journal was not cleared after the start-up, so this also states that the unfilled first
  // load adds no entry of its own.
  EXPECT_EQ(journal, (std::vector<std::string>{"fail No interstitial loaded to show",
                                               "rewarded fail 509 : No rewarded video available to show"}));
  // The rewarded text joins the error's code and its description with " : ", while the
  // interstitial text above carries the description alone.
  EXPECT_EQ(Ads::IronSourceAdsAdapter::RewardedFailText({1023, "Load timed out"}), "1023 : Load timed out");
}

TEST_F(AdNetworkTest, AShowThatFailsOnScreenOpensThenFails) {
  Ads::AdNetworkBehaviour b = Quick();
  // Half a second falls inside the two seconds an interstitial lasts here, so the failure comes
  // before the ad could end by itself.
  b.failWhileShownAfter = 0.5;
  Make(b);
  bridge->Initialize();
  Run(1.0);
  journal.clear();
  bridge->ShowInterstitial();
  // That is 33 frames: 32 for the half second and one more because the opening is itself reported
  // a tick after the call.
  Run(0.5 + kFrame);
  EXPECT_FALSE(network->showing());
  EXPECT_EQ(journal, (std::vector<std::string>{"open", "fail The advertisement failed on screen"}));
}

struct RewardedCase {
  const char* name;
  double rewardLag;
  // Compared with the three seconds a rewarded ad lasts here: 3.5 means watched to the end, 2.0
  // means closed too early to earn the reward.
  double closeAfter;  // seconds on screen before the player closes it
  std::vector<std::string> journal;
  const char* outcome;  // of the service's show
};

class RewardedShows : public AdNetworkTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedShows, TheRewardComesWhenWatchedToTheEndBeforeOrAfterTheClose) {
  const RewardedCase& c = GetParam();
  Ads::AdNetworkBehaviour b = Quick();
  b.rewardLag = c.rewardLag;
  Make(b);
  StartService();
  // Lets the first rewarded ad load; the clear that follows removes its "available" from the
  // journal.
  Run(1.0);
  journal.clear();
  auto show = service->ShowRewardedAwaitable("main_screen");
  Run(c.closeAfter);
  network->CloseShown();
  // Long enough for everything that may follow the close: the service's one-second wait, the
  // longest reward lag of 1.5 s and the one-second load of the next ad.
  Run(3.0);
  EXPECT_EQ(journal, c.journal);
  EXPECT_EQ(Outcome(show), c.outcome);
}

// The place of "available" dates the reward, since the next ad takes one second to load after the
// close. A reward listed before it came within the service's wait and gives "true"; one listed
// after it came too late and gives "false", although the adapter still reports it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedShows,
    ::testing::Values(
        RewardedCase{"WatchedToTheEnd", 0.0, 3.5, {"unavailable", "reward", "rewarded close", "available"}, "true"},
        RewardedCase{"ClosedEarly", 0.0, 2.0, {"unavailable", "rewarded close", "available"}, "false"},
        RewardedCase{"Reward500MsAfterTheClose", 0.5, 3.5, {"unavailable", "rewarded close", "reward", "available"}, "true"},
        RewardedCase{"Reward1500MsAfterTheClose", 1.5, 3.5, {"unavailable", "rewarded close", "available", "reward"}, "false"}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, ABannerLoadsShowsHidesAndGoesAndAnEmptyLoadFailsWithItsText) {
  Ads::AdNetworkBehaviour b = Quick();
  b.bannerFill = 0.0;
  Make(b);
  std::vector<std::string> banner;
  bridge->BannerShowEvent().Join([&banner] { banner.push_back("loaded"); });
  bridge->BannerFailEvent().Join([&banner](const std::string& why) { banner.push_back("fail " + why); });
  bridge->Initialize();
  bridge->LoadBanner(Ads::IronSourceBannerSize::BANNER(), Ads::IronSourceBannerPosition::BOTTOM);
  Run(1.0);
  EXPECT_EQ(banner, std::vector<std::string>{"fail No banner to fill the load"});
  bridge->ShowBanner();
  EXPECT_FALSE(network->bannerShown());  // nothing loaded, nothing to show

  // The adapter goes before the network it refers to, which clears the way for the second Make().
  bridge.reset();
  network.reset();
  Make(Quick());
  bridge->BannerShowEvent().Join([&banner] { banner.push_back("loaded"); });
  bridge->Initialize();
  bridge->LoadBanner(Ads::IronSourceBannerSize::SMART(), Ads::IronSourceBannerPosition::TOP);
  Run(1.0);
  // The list still holds the failure from the first half, so only its last entry is compared.
  EXPECT_EQ(banner.back(), "loaded");
  bridge->ShowBanner();
  EXPECT_TRUE(network->bannerShown());
  bridge->HideBanner();
  EXPECT_FALSE(network->bannerShown());
  // Shown again so that the destroy has a banner on screen to take away; after the hide alone the
  // next check would pass without it.
  bridge->ShowBanner();
  bridge->DestroyBanner();
  EXPECT_FALSE(network->bannerShown());
  bridge->ShowBanner();  // a destroyed banner must be loaded again
  EXPECT_FALSE(network->bannerShown());
}

TEST_F(AdNetworkTest, PauseAndResumeReachTheNetwork) {
  Make(Quick());
  bridge->Initialize();
  pause(true);
  EXPECT_TRUE(network->paused());
  pause(false);
  EXPECT_FALSE(network->paused());
  // The adapter has to leave the list when it is destroyed, or the next raise would call into a
  // dead object. The network then keeps the "not paused" it was last told.
  bridge.reset();  // the broadcaster outlives the adapter: its list may still be raised
  pause(true);
  EXPECT_FALSE(network->paused());
}

// One failing listener must not keep the show from completing: each listener is called in turn.
TEST_F(AdNetworkTest, AFailingListenerDoesNotStopTheInterstitialShowFromCompleting) {
  Make(Quick());
  StartService();
  Run(1.0);
  // Joined after the service started but before the show is requested, so it stands ahead of the
  // show's own close handler. If the exception ended the raise, that handler would not run and the
  // show would stay pending.
  bridge->InterstitialAdCloseEvent().Join([] { throw std::runtime_error("a listener broke"); });
  auto show = service->ShowInterstitialAwaitable("main_screen");
  Run(kFrame);
  network->CloseShown();
  Run(kFrame);
  EXPECT_EQ(Outcome(show), "true");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a listener broke"));
  EXPECT_EQ(AdEvents().back(), "ad-interstitial_show placement=main_screen");
}

// Each call of `fills` builds a new network with seed 7 and notes 24 loads as a string of 0s and
// 1s, so equal strings mean that the draws depend on the seed alone.
TEST_F(AdNetworkTest, TheSameSeedDrawsTheSameFills) {
  Ads::AdNetworkBehaviour b = Quick();
  b.interstitialFill = 0.5;
  b.seed = 7;
  auto fills = [&] {
    Make(b);
    bridge->Initialize();
    std::string seen;
    for (int i = 0; i < 24; ++i) {
      Run(1.0);
      seen += bridge->IsInterstitialReady() ? '1' : '0';
      // A filled ad is used up at once, so the next round's answer comes from a new load and not
      // from an ad left over from this one.
      if (bridge->IsInterstitialReady()) {
        bridge->ShowInterstitial();
        network->CloseShown();
      }
      bridge->LoadInterstitial();
    }
    bridge.reset();
    network.reset();
    return seen;
  };
  const std::string first = fills();
  EXPECT_EQ(fills(), first);
  EXPECT_NE(first.find('0'), std::string::npos);  // half of the loads fill: both answers come
  EXPECT_NE(first.find('1'), std::string::npos);
}

}  // namespace
}  // namespace AdsTest
