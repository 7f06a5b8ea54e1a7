#pragma once
// The ads service on a runtime of the test's own whose real clock is simulated: a frame moves it
// by 1/64 s, runs the delays due and what they hand to the frame thread, so the 1000 ms wait
// after a rewarded close and every pacing wait take no real time. The remote configuration is
// the designers' kind with no fetch; the ad events go through the game's real GameAnalytics to
// an analytics service that keeps them as text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/platform/Reachability.h"
#include "services/ads/AdsService.h"
#include "services/ads/IAdsAdapter.h"
#include "KeptGameAnalytics.h"
#include "services/remote_config/GameRemoteConfig.h"
#include "services/remote_config/IRemoteConfigProvider.h"

namespace AdsTest {

/// A provider with no values and no server: the designer values stand.
class EmptyProvider final : public RemoteConfig::IRemoteConfigProvider {
 public:
  Engine::Async<bool> FetchFromServerAsync() override { return Engine::AsyncSource<bool>().operation(); }
  std::optional<RemoteConfig::RemoteValue> GetValue(const std::string&, RemoteConfig::RemoteValueType) override {
    return std::nullopt;
  }
  bool HasKey(const std::string&) override { return false; }
};

/// A scripted ad network: the test raises its notifications and sets what it answers; every
/// call the service makes is written down ("ShowInterstitial", "LoadInterstitial", ...).
class ScriptedAdapter final : public Ads::IAdsAdapter {
 public:
  void Initialize() override { calls.push_back("Initialize"); }
  Engine::Event<>& InterstitialAdReadyEvent() override { return ready; }
  Engine::Event<>& InterstitialAdOpenEvent() override { return opened; }
  Engine::Event<>& InterstitialAdCloseEvent() override { return closed; }
  Engine::Event<const std::string&>& InterstitialAdFailEvent() override { return failed; }
  Engine::Event<bool>& RewardedVideoAvailabilityChangedEvent() override { return availability; }
  Engine::Event<>& RewardedCloseEvent() override { return rewardedClosed; }
  Engine::Event<const std::string&>& RewardedFailedEvent() override { return rewardedFailed; }
  Engine::Event<>& RewardedRewardedEvent() override { return rewarded; }
  bool IsInterstitialReady() override { return interstitialReady; }
  bool IsRewardedAvailable() override { return rewardedAvailable; }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void ShowRewarded() override { calls.push_back("ShowRewarded"); }
  void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void DestroyBanner() override { calls.push_back("DestroyBanner"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void LoadBanner(const Ads::IronSourceBannerSize& size, Ads::IronSourceBannerPosition position) override {
    calls.push_back("LoadBanner " + size.description + " " + std::to_string(static_cast<int>(position)));
  }

  // An interstitial the network shows: opened, then closed.
  void OpenAndClose() {
    opened();
    closed();
  }

  Engine::Event<> ready, opened, closed, rewardedClosed, rewarded;
  Engine::Event<const std::string&> failed, rewardedFailed;
  Engine::Event<bool> availability;
  bool interstitialReady = true;
  bool rewardedAvailable = true;
  std::vector<std::string> calls;
};

/// The designers' values the tests start from: every switch on, "main_screen" listed for all
/// three kinds, no waits (a test sets the one it looks at).
inline RemoteConfig::GameRemoteConfig Designer() {
  RemoteConfig::GameRemoteConfig d;
  d.requeryAttemptsCount = 0;
  d.exponentialBackoffCoefficient = 2;
  d.minimalAppVersion = "1.0.0";
  d.interPlacements = d.rewardedPlacements = d.bannerPlacements = R"({"value":["main_screen"]})";
  d.interEnabled = d.rewardedEnabled = d.bannerEnabled = true;
  return d;
}

class AdsFixture : public ::testing::Test {
 protected:
  // A binary fraction of a second, so that the simulated times add up exactly and a wait of 60 s
  // ends at 60 s, not a rounding error before it.
  static constexpr double kFrame = 1.0 / 64.0;

  AdsFixture() {
    runtime.SetRealClock(clock);
    Engine::Reachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    config.Construct(provider);
  }
  ~AdsFixture() override {
    service.reset();
    runtime.dispatcher().Drain();
  }

  /// The service as the installer makes it, initialised at the clock's current time.
  Ads::AdsService& Start() {
    service = std::make_unique<Ads::AdsService>(adapter, config, analytics.game());
    service->Initialize();
    return *service;
  }

  /// Plays `seconds` of frames.
  void Play(double seconds) {
    const double end = clock->Now() + seconds;
    while (clock->Now() + kFrame / 2 < end) {
      clock->Advance(kFrame);
      runtime.delays().RunDue();
      runtime.dispatcher().Drain();
    }
  }
  /// Lets what was handed to the frame thread run (a continuation of a finished show).
  void Settle() { runtime.dispatcher().Drain(); }

  /// The ad events sent so far, each as "name placement=... [param=value ...]".
  std::vector<std::string> AdEvents() const { return analytics.events(); }

  std::shared_ptr<Engine::SimulatedClock> clock = std::make_shared<Engine::SimulatedClock>();
  Engine::RuntimeContext runtime;
  Engine::LogCapture log;
  EmptyProvider provider;
  RemoteConfig::GameRemoteConfig config = Designer();
  ScriptedAdapter adapter;
  KeptGameAnalytics analytics;
  std::unique_ptr<Ads::AdsService> service;
};

/// The state of an operation as tests compare it: "pending", "true" or "false".
inline std::string Outcome(const Engine::Async<bool>& show) {
  if (!show.IsDone()) return "pending";
  return show.Result() ? "true" : "false";
}

}  // namespace AdsTest
