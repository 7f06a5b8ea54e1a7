/*
 * Relays the simulated network's notifications to the adapter's own lists, reducing error objects
 * to text, and relays the application's pause state the other way. The constructor only prepares
 * the lists; Initialize starts the network, joins the forwarders, then requests the first load.
 * Each forwarder passes through Raise, which isolates listener errors. The destructor undoes the
 * network joins, while the pause handler is disarmed through alive_.
 */
#include "services/ads/IronSourceAdsAdapter.h"

#include "engine/core/Log.h"

namespace Ads {
namespace {
constexpr Engine::LogTag kTag("ads");
}  // namespace

// The arguments have their own type pack, apart from the event's, so a temporary string can be
// passed to a list that takes a const reference.
template <typename... A, typename... V>
void IronSourceAdsAdapter::Raise(const Engine::Event<A...>& event, V&&... args) {
  event.InvokeEach([](const char* what) { Engine::Log::Error(kTag, std::string("An ads listener failed: ") + what); },
                   std::forward<V>(args)...);
}

IronSourceAdsAdapter::IronSourceAdsAdapter(std::string ironSourceIosKey, std::string ironSourceAndroidKey,
                                           Engine::Event<bool>& applicationPause, SimulatedAdNetwork& network)
    : ironSourceIosKey(std::move(ironSourceIosKey)),
      ironSourceAndroidKey(std::move(ironSourceAndroidKey)),
      appEventsBroadcaster(applicationPause),
      network(network) {
  // Grouped by signature, since the pointers in one braced list must share a type.
  for (auto* e : {&interstitialAdReadyEvent, &interstitialAdOpenEvent, &interstitialAdCloseEvent, &rewardedCloseEvent,
                  &rewardedRewardedEvent, &bannerShowEvent})
    e->Join([] {});
  for (auto* e : {&interstitialAdFailEvent, &rewardedFailedEvent, &bannerFailEvent}) e->Join([](const std::string&) {});
  rewardedVideoAvailabilityChangedEvent.Join([](bool) {});
}

// Removes by owner what Initialize joined on the network, so the two sets of lists must stay
// matched: a forwarder missed here would be called on a destroyed adapter. The network must still
// exist at this point.
IronSourceAdsAdapter::~IronSourceAdsAdapter() {
  for (auto* e : {&network.onInterstitialAdReadyEvent, &network.onInterstitialAdOpenedEvent, &network.onInterstitialAdClosedEvent,
                  &network.onRewardedVideoAdClosedEvent, &network.onBannerAdLoadedEvent})
    e->LeaveAll(this);
  network.onInterstitialAdShowFailedEvent.LeaveAll(this);
  network.onRewardedVideoAdShowFailedEvent.LeaveAll(this);
  network.onRewardedVideoAdRewardedEvent.LeaveAll(this);
  network.onRewardedVideoAvailabilityChangedEvent.LeaveAll(this);
  network.onBannerAdLoadFailedEvent.LeaveAll(this);
}

std::string IronSourceAdsAdapter::RewardedFailText(const IronSourceError& error) {
  // Code 7 with description "No fill" gives "7 : No fill".
  return std::to_string(error.code) + " : " + error.description;
}

void IronSourceAdsAdapter::Initialize() {
  // A second run would join every forwarder again, and each notification would then reach
  // listeners twice.
  if (initialized_) return;
  initialized_ = true;
  // The desktop build stands in for the Android one.
#if defined(__APPLE__)
  const std::string& appKey = ironSourceIosKey;
#else
  const std::string& appKey = ironSourceAndroidKey;
#endif
  network.init(appKey, {"rewardedVideo", "banner", "interstitial"});

  // Joined with this as owner, which is what lets the destructor leave with LeaveAll(this).
  network.onInterstitialAdReadyEvent.Join(this, &IronSourceAdsAdapter::ForwardReady);
  network.onInterstitialAdOpenedEvent.Join(this, &IronSourceAdsAdapter::ForwardOpened);
  network.onInterstitialAdShowFailedEvent.Join(this, &IronSourceAdsAdapter::ForwardInterstitialFailed);
  network.onInterstitialAdClosedEvent.Join(this, &IronSourceAdsAdapter::ForwardClosed);
  network.onRewardedVideoAdClosedEvent.Join(this, &IronSourceAdsAdapter::ForwardRewardedClosed);
  network.onRewardedVideoAdShowFailedEvent.Join(this, &IronSourceAdsAdapter::ForwardRewardedFailed);
  network.onRewardedVideoAdRewardedEvent.Join(this, &IronSourceAdsAdapter::ForwardRewarded);
  network.onRewardedVideoAvailabilityChangedEvent.Join(this, &IronSourceAdsAdapter::ForwardAvailability);
  network.onBannerAdLoadFailedEvent.Join(this, &IronSourceAdsAdapter::ForwardBannerFailed);
  network.onBannerAdLoadedEvent.Join(this, &IronSourceAdsAdapter::ForwardBannerLoaded);

  network.validateIntegration();
  network.shouldTrackNetworkState(true);
  // Requested after the joins, so the outcome of the first load is forwarded even if the network
  // answers during the call.
  network.loadInterstitial();

  // The handler holds a weak token and tests it before touching this; a strong copy would keep the
  // token alive and defeat the test.
  std::weak_ptr<const bool> alive = alive_;
  appEventsBroadcaster.Join([this, alive](bool isPaused) {
    if (alive.lock()) OnApplicationPause(isPaused);
  });
  Engine::Log::Info(kTag, "Initialize IronSrc");
}

void IronSourceAdsAdapter::ForwardReady() { Raise(interstitialAdReadyEvent); }
void IronSourceAdsAdapter::ForwardOpened() { Raise(interstitialAdOpenEvent); }
// Only the description goes on; the error code is kept for rewarded failures alone.
void IronSourceAdsAdapter::ForwardInterstitialFailed(IronSourceError error) { Raise(interstitialAdFailEvent, error.description); }
void IronSourceAdsAdapter::ForwardClosed() { Raise(interstitialAdCloseEvent); }
void IronSourceAdsAdapter::ForwardRewardedClosed() { Raise(rewardedCloseEvent); }
// The text is a temporary that lasts until Raise returns, so a listener that needs it later must
// copy it.
void IronSourceAdsAdapter::ForwardRewardedFailed(IronSourceError error) { Raise(rewardedFailedEvent, RewardedFailText(error)); }
// The network's string argument is dropped; the ads service reports the placement stored in its
// own Show.
void IronSourceAdsAdapter::ForwardRewarded(const std::string&) { Raise(rewardedRewardedEvent); }
void IronSourceAdsAdapter::ForwardAvailability(bool available) { Raise(rewardedVideoAvailabilityChangedEvent, available); }
void IronSourceAdsAdapter::ForwardBannerFailed(IronSourceError error) { Raise(bannerFailEvent, error.description); }
// Raised when a banner has loaded, not when it is displayed. The two banner lists are reachable
// only through this class, not through IAdsAdapter.
void IronSourceAdsAdapter::ForwardBannerLoaded() { Raise(bannerShowEvent); }

}  // namespace Ads
