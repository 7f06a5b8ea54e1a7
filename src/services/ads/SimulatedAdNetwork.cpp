/*
 * Plays an ad network against a clock. Calls such as showInterstitial change flags and queue their
 * answers in pending_, while Tick moves the loads and the current show forward and then delivers
 * the queue. An interstitial and a rewarded advertisement share the one show_ slot, so they cannot
 * overlap; the banner has its own state beside it. A show ends in EndShow, reached through
 * CloseShown or FailShown. init has to come first, since no load starts without it.
 */
#include "services/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Ads {
namespace {

constexpr Engine::LogTag kTag("ads");

// "Ends in 4": whole seconds left, rounded up, never below 0.
std::string SecondsLeft(const char* prefix, double left) {
  // The tiny subtraction keeps rounding noise from adding a second: 3.0000000001 left gives 3,
  // while 3.2 still gives 4.
  return std::string(prefix) + std::to_string(static_cast<int>(std::ceil(std::max(0.0, left) - 1e-9)));
}

// The handle is emptied even when it no longer yields a view, so a later display starts from an
// empty one.
void DestroyOverlay(Engine::Handle<AdOverlayView>& overlay) {
  if (AdOverlayView* view = overlay.Get()) {
    view->gameObject().SetActive(false);  // gone from the screen and the pointer at once
    Engine::Destroy(&view->gameObject());
  }
  overlay.Reset();
}

}  // namespace

// The event's parameter types and the passed values are deduced separately, so a temporary
// std::string can go to an event that takes a const std::string&.
template <typename... A, typename... V>
void SimulatedAdNetwork::Deliver(const Engine::Event<A...>& event, V&&... args) {
  event.InvokeEach([](const char* what) { Engine::Log::Error(kTag, std::string("An ad network listener failed: ") + what); },
                   std::forward<V>(args)...);
}

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkBehaviour behaviour, AdOverlayFactory makeOverlay)
    : behaviour_(behaviour), makeOverlay_(std::move(makeOverlay)), draws_(behaviour.seed) {
  // These five events carry no arguments and so share one type, which lets a loop handle them; the
  // others need an observer with their own signature.
  for (auto* e : {&onInterstitialAdReadyEvent, &onInterstitialAdOpenedEvent, &onInterstitialAdClosedEvent,
                  &onRewardedVideoAdClosedEvent, &onBannerAdLoadedEvent})
    e->Join([] {});
  onInterstitialAdShowFailedEvent.Join([](IronSourceError) {});
  onRewardedVideoAdShowFailedEvent.Join([](IronSourceError) {});
  onBannerAdLoadFailedEvent.Join([](IronSourceError) {});
  onRewardedVideoAdRewardedEvent.Join([](const std::string&) {});
  onRewardedVideoAvailabilityChangedEvent.Join([](bool) {});
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Overlays left on screen belong to the scenes; only a live runtime can destroy them.
  if (!Engine::RuntimeContext::TryCurrent()) return;
  if (show_) DestroyOverlay(show_->overlay);
  DestroyOverlay(banner_);
}

double SimulatedAdNetwork::Now() const { return Engine::Time::realtimeSinceStartup(); }

// One draw of the seeded sequence per answer, whatever the share, so the sequence a run walks
// does not depend on the shares.
bool SimulatedAdNetwork::Fills(double share) {
  // A 32-bit draw divided by 2^32 lies in [0, 1), so a share of 1 always fills and a share of 0
  // never does. A draw of 2147483648 gives 0.5, which fills a share of 0.6 but not one of 0.5.
  const double u = static_cast<double>(draws_()) / 4294967296.0;
  return u < share;
}

// Starting a load that is already pending moves its ready time back to a full delay from now.
void SimulatedAdNetwork::StartLoad(Load& load) {
  load.pending = true;
  load.readyAt = Now() + behaviour_.loadDelay;
}

void SimulatedAdNetwork::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  // A second init changes nothing: the first key and units stay.
  if (initialized_) return;
  initialized_ = true;
  appKey_ = appKey;
  adUnits_ = adUnits;
  if (std::find(adUnits.begin(), adUnits.end(), "rewardedVideo") != adUnits.end()) StartLoad(rewardedLoad_);
  Engine::Log::Info(kTag, "Simulated ad network started (" + std::to_string(adUnits.size()) + " ad units)");
}

void SimulatedAdNetwork::validateIntegration() {
  Engine::Log::Info(kTag, initialized_ ? "Simulated ad network: integration is valid"
                                       : "Simulated ad network: integration checked before init");
}

void SimulatedAdNetwork::loadInterstitial() {
  // A request while one is pending is ignored, so repeated calls cannot keep pushing the ready
  // time back.
  if (!initialized_ || interstitialReady_ || interstitialLoad_.pending) return;
  StartLoad(interstitialLoad_);
}

void SimulatedAdNetwork::showInterstitial() {
  if (show_) {
    Raise([this] { Deliver(onInterstitialAdShowFailedEvent, IronSourceError{kShowFailed, "An advertisement is already on screen"}); });
    return;
  }
  if (!interstitialReady_) {
    Raise([this] { Deliver(onInterstitialAdShowFailedEvent, IronSourceError{kNoAdsToShow, "No interstitial loaded to show"}); });
    return;
  }
  // Cleared at once, so isInterstitialReady answers false before the opened notification arrives
  // in a later tick.
  interstitialReady_ = false;
  Open(AdOverlayKind::Interstitial);
  Raise([this] { Deliver(onInterstitialAdOpenedEvent); });
}

void SimulatedAdNetwork::showRewardedVideo() {
  if (show_ || !rewardedAvailable_) {
    // The text is a string literal, so the queued notification can keep the bare pointer.
    const char* why = show_ ? "An advertisement is already on screen" : "No rewarded video available to show";
    Raise([this, why] { Deliver(onRewardedVideoAdShowFailedEvent, IronSourceError{kNoAdsToShow, why}); });
    return;
  }
  rewardedAvailable_ = false;
  Open(AdOverlayKind::Rewarded);
  Raise([this] { Deliver(onRewardedVideoAvailabilityChangedEvent, false); });
}

void SimulatedAdNetwork::Open(AdOverlayKind kind) {
  // The show is recorded before the factory runs, so it is timed and can be earned, closed or
  // failed even without an overlay.
  show_ = Show{kind, Now(), false, {}};
  lateRewardAt_.reset();
  if (!makeOverlay_) return;
  show_->overlay = makeOverlay_(kind);
  if (AdOverlayView* view = show_->overlay.Get()) {
    view->Close.Join([this] { CloseShown(); });
    if (kind == AdOverlayKind::Rewarded) view->SetMessage("Watch to the end for your reward");
  }
}

// The card leaves the screen; a rewarded advertisement starts loading the next one.
void SimulatedAdNetwork::EndShow() {
  // Copied first, because the reset below destroys the show it is read from.
  const AdOverlayKind kind = show_->kind;
  DestroyOverlay(show_->overlay);
  show_.reset();
  if (kind == AdOverlayKind::Rewarded) StartLoad(rewardedLoad_);
}

void SimulatedAdNetwork::CloseShown() {
  if (!show_) return;
  const AdOverlayKind kind = show_->kind;
  // The earned flag must be read before EndShow clears the show. With a lag of 2, an earned
  // advertisement closed at 40 reports its reward in the first tick at or after 42, behind the
  // closed notification.
  if (kind == AdOverlayKind::Rewarded && show_->earned && behaviour_.rewardLag > 0.0)
    lateRewardAt_ = Now() + behaviour_.rewardLag;
  EndShow();
  if (kind == AdOverlayKind::Interstitial)
    Raise([this] { Deliver(onInterstitialAdClosedEvent); });
  else
    Raise([this] { Deliver(onRewardedVideoAdClosedEvent); });
}

// Needs a show on screen, which AdvanceShow checks first. Unlike CloseShown it schedules no late
// reward.
void SimulatedAdNetwork::FailShown(const std::string& why) {
  const AdOverlayKind kind = show_->kind;
  EndShow();
  IronSourceError error{kShowFailed, why};
  if (kind == AdOverlayKind::Interstitial)
    Raise([this, error] { Deliver(onInterstitialAdShowFailedEvent, error); });
  else
    Raise([this, error] { Deliver(onRewardedVideoAdShowFailedEvent, error); });
}

void SimulatedAdNetwork::loadBanner(const IronSourceBannerSize&, IronSourceBannerPosition position) {
  if (!initialized_) return;
  bannerPosition_ = position;
  // A new load makes displayBanner do nothing until that load fills.
  bannerLoaded_ = false;
  StartLoad(bannerLoad_);
}

void SimulatedAdNetwork::displayBanner() {
  if (!bannerLoaded_) return;
  // The overlay is made on the first display and used again after hideBanner, which only
  // deactivates it.
  if (!banner_ && makeOverlay_) banner_ = makeOverlay_(AdOverlayKind::Banner);
  if (AdOverlayView* view = banner_.Get()) {
    view->PlaceAt(bannerPosition_);
    view->gameObject().SetActive(true);
  }
  // Set without an overlay too, so bannerShown also answers in runs that have no screen.
  bannerOnScreen_ = true;
}

void SimulatedAdNetwork::hideBanner() {
  if (AdOverlayView* view = banner_.Get()) view->gameObject().SetActive(false);
  bannerOnScreen_ = false;
}

void SimulatedAdNetwork::destroyBanner() {
  DestroyOverlay(banner_);
  bannerLoaded_ = false;
  bannerOnScreen_ = false;
  // Cancels a load still under way, so it ends with neither a loaded nor a failed notification.
  bannerLoad_.pending = false;
}

// Loads due in the same tick draw in this order: interstitial, rewarded, banner. Changing the
// order would change which of them fills for a given seed.
void SimulatedAdNetwork::AdvanceLoads(double now) {
  if (interstitialLoad_.pending && now >= interstitialLoad_.readyAt) {
    interstitialLoad_.pending = false;
    if (Fills(behaviour_.interstitialFill)) {
      interstitialReady_ = true;
      Raise([this] { Deliver(onInterstitialAdReadyEvent); });
    } else {
      // Nobody is notified here, and the next attempt needs another loadInterstitial.
      Engine::Log::Info(kTag, "Simulated ad network: no interstitial to fill the load");
    }
  }
  if (rewardedLoad_.pending && now >= rewardedLoad_.readyAt) {
    rewardedLoad_.pending = false;
    if (Fills(behaviour_.rewardedFill)) {
      rewardedAvailable_ = true;
      Raise([this] { Deliver(onRewardedVideoAvailabilityChangedEvent, true); });
    } else {
      // Each retry waits the full load delay again and raises nothing, as availability has not
      // changed.
      StartLoad(rewardedLoad_);  // the network keeps trying for rewarded advertisements
    }
  }
  if (bannerLoad_.pending && now >= bannerLoad_.readyAt) {
    bannerLoad_.pending = false;
    if (Fills(behaviour_.bannerFill)) {
      bannerLoaded_ = true;
      Raise([this] { Deliver(onBannerAdLoadedEvent); });
    } else {
      Raise([this] { Deliver(onBannerAdLoadFailedEvent, IronSourceError{kNoFill, "No banner to fill the load"}); });
    }
  }
}

void SimulatedAdNetwork::AdvanceShow(double now) {
  if (!show_) return;
  const double shown = now - show_->shownAt;
  const bool rewarded = show_->kind == AdOverlayKind::Rewarded;
  // A negative time switches this failure off. It is tested before the reward, so when both fall
  // due in one tick the show fails unearned.
  if (behaviour_.failWhileShownAfter >= 0.0 && shown >= behaviour_.failWhileShownAfter) {
    FailShown("The advertisement failed on screen");
    return;
  }
  // The earned flag makes this happen once per show. With a lag, the reward is not raised here but
  // scheduled by CloseShown.
  if (rewarded && !show_->earned && shown >= behaviour_.rewardedSeconds) {
    show_->earned = true;
    if (AdOverlayView* view = show_->overlay.Get()) view->SetMessage("Reward earned!");
    if (behaviour_.rewardLag <= 0.0) Raise([this] { Deliver(onRewardedVideoAdRewardedEvent, std::string("DefaultRewardedVideo")); });
  }
  if (AdOverlayView* view = show_->overlay.Get())
    view->SetCountdown(SecondsLeft("Ends in ", (rewarded ? behaviour_.rewardedSeconds : behaviour_.interstitialSeconds) - shown));
  // Comes last because closing clears show_, and after the reward step so that closing exactly at
  // the countdown's end still earns. A negative time leaves closing to the player.
  if (behaviour_.autoCloseAfter >= 0.0 && shown >= behaviour_.autoCloseAfter) CloseShown();
}

void SimulatedAdNetwork::Tick() {
  const double now = Now();
  AdvanceLoads(now);
  AdvanceShow(now);
  if (lateRewardAt_ && now >= *lateRewardAt_) {
    lateRewardAt_.reset();
    Raise([this] { Deliver(onRewardedVideoAdRewardedEvent, std::string("DefaultRewardedVideo")); });
  }
  // What a notification's listeners ask for waits for the next tick, as the real network's does.
  if (pending_.empty()) return;  // an empty deque still allocates: most ticks make none
  // Listeners may call back into the network and queue more. Swapping the queue out keeps this
  // loop's deque unchanged while it runs.
  std::deque<std::function<void()>> now_due;
  now_due.swap(pending_);
  for (auto& notification : now_due) notification();
}


}  // namespace Ads
