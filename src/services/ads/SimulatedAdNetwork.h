#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdOverlayView.h"
#include "services/ads/IronSourceBannerSize.h"
#include "services/ads/IronSourceError.h"

namespace Ads {

/// The kinds of advertisement the network puts on screen.
enum class AdOverlayKind { Interstitial, Rewarded, Banner };

/// Makes what a show puts on screen: a new overlay object, or null when there is no screen to
/// draw on (the network then shows nothing but still times its shows).
using AdOverlayFactory = std::function<AdOverlayView*(AdOverlayKind)>;

/// The ad-mediation network, simulated in our process with the calls and notifications of the
/// real one (their names are the network's). Loads take `loadDelay` real seconds and fill as
/// the behaviour's shares say, drawn from a seeded sequence so runs repeat; an interstitial or
/// a rewarded advertisement is a full-screen card until its close button (or `autoCloseAfter`);
/// a rewarded one earns its reward when shown to the end of its countdown; a show can fail on
/// screen (`failWhileShownAfter`). Rewarded advertisements load again by themselves, as the
/// real network's do; interstitials only when asked. Time is the runtime's real clock, which
/// headless runs simulate, so nothing waits for real.
///
/// Notifications are raised on the frame thread from Tick (each listener in turn; an error in
/// one is logged and the others still hear it), never from inside a call, so a caller that asks
/// for a show hears its answer in a later tick. Frame thread only.
class SimulatedAdNetwork final : public Engine::Di::ITickable {
 public:
  explicit SimulatedAdNetwork(AdNetworkBehaviour behaviour, AdOverlayFactory makeOverlay = {});
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // The network's calls.
  /// Starts the network with the application's key and ad units ("rewardedVideo", "banner",
  /// "interstitial"); a rewarded unit starts loading at once.
  void init(const std::string& appKey, const std::vector<std::string>& adUnits);
  void validateIntegration();
  void shouldTrackNetworkState(bool track) { trackNetworkState_ = track; }
  void loadInterstitial();
  bool isInterstitialReady() const { return interstitialReady_; }
  bool isRewardedVideoAvailable() const { return rewardedAvailable_; }
  void showInterstitial();
  void showRewardedVideo();
  void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position);
  void displayBanner();
  void hideBanner();
  void destroyBanner();
  void onApplicationPause(bool paused) { paused_ = paused; }

  // The network's notifications, each starting with one observer that does nothing.
  Engine::Event<> onInterstitialAdReadyEvent;
  Engine::Event<> onInterstitialAdOpenedEvent;
  Engine::Event<IronSourceError> onInterstitialAdShowFailedEvent;
  Engine::Event<> onInterstitialAdClosedEvent;
  Engine::Event<> onRewardedVideoAdClosedEvent;
  Engine::Event<IronSourceError> onRewardedVideoAdShowFailedEvent;
  Engine::Event<const std::string&> onRewardedVideoAdRewardedEvent;  // the placement's name
  Engine::Event<bool> onRewardedVideoAvailabilityChangedEvent;
  Engine::Event<IronSourceError> onBannerAdLoadFailedEvent;
  Engine::Event<> onBannerAdLoadedEvent;

  /// Advances loads and the show on screen, then delivers what happened.
  void Tick() override;
  /// The player closes the advertisement on screen (its close button); nothing when none is.
  void CloseShown();

  bool initialized() const { return initialized_; }
  const std::string& appKey() const { return appKey_; }
  const std::vector<std::string>& adUnits() const { return adUnits_; }
  bool trackNetworkState() const { return trackNetworkState_; }
  bool paused() const { return paused_; }
  /// An interstitial or rewarded advertisement is on screen.
  bool showing() const { return show_.has_value(); }
  /// The kind on screen; only while showing().
  AdOverlayKind showingKind() const { return show_ ? show_->kind : AdOverlayKind::Interstitial; }
  /// A banner is on screen.
  bool bannerShown() const { return bannerOnScreen_; }
  const AdNetworkBehaviour& behaviour() const { return behaviour_; }

  // Codes of the failures the network reports.
  static constexpr int kNoAdsToShow = 509;
  static constexpr int kShowFailed = 520;
  static constexpr int kNoFill = 606;

 private:
  struct Load {
    bool pending = false;
    double readyAt = 0.0;
  };
  struct Show {
    AdOverlayKind kind = AdOverlayKind::Interstitial;
    double shownAt = 0.0;
    bool earned = false;  // a rewarded one was watched to the end
    Engine::Handle<AdOverlayView> overlay;
  };

  double Now() const;
  bool Fills(double share);
  void StartLoad(Load& load);
  void Raise(std::function<void()> notification) { pending_.push_back(std::move(notification)); }
  void AdvanceLoads(double now);
  void AdvanceShow(double now);
  void Open(AdOverlayKind kind);
  void EndShow();
  void FailShown(const std::string& why);
  template <typename... A, typename... V>
  static void Deliver(const Engine::Event<A...>& event, V&&... args);

  AdNetworkBehaviour behaviour_;
  AdOverlayFactory makeOverlay_;
  std::mt19937 draws_;
  bool initialized_ = false;
  std::string appKey_;  // never logged
  std::vector<std::string> adUnits_;
  bool trackNetworkState_ = false;
  bool paused_ = false;

  Load interstitialLoad_, rewardedLoad_, bannerLoad_;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  bool bannerLoaded_ = false;
  bool bannerOnScreen_ = false;
  IronSourceBannerPosition bannerPosition_ = IronSourceBannerPosition::BOTTOM;
  Engine::Handle<AdOverlayView> banner_;

  std::optional<Show> show_;
  std::optional<double> lateRewardAt_;  // an earned reward reported after the close
  std::deque<std::function<void()>> pending_;  // notifications for the next delivery
};

}  // namespace Ads
