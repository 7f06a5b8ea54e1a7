/*
 * Decides from remote configuration and elapsed time whether an advertisement may be shown, and
 * turns the adapter's separate notifications into one bool per request. An accepted request
 * becomes a Show owned by shows_; its handlers are joined before the adapter is asked to show
 * anything, reach it through weak pointers and lead to Complete, which drops the show and then
 * publishes the result. The close and reward handlers also stamp the times that
 * InterstitialAvailable compares, so one show holds back later interstitials. Initialize starts
 * the adapter and the start-up wait.
 */
#include "services/ads/AdsService.h"

#include <algorithm>
#include <limits>

#include "engine/core/DelayAsync.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "services/analytics/GameAnalytics.h"
#include "services/remote_config/GameRemoteConfig.h"

namespace Ads {
namespace {

constexpr Engine::LogTag kTag("ads");
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
// The network may report a reward this long after the close.
constexpr double kRewardGraceSeconds = 1.0;

// 1 January 2026 00:00 UTC: where a simulated clock's wall time starts.
constexpr std::chrono::seconds kSimulatedEpoch{1767225600};

}  // namespace

/// One show's own state: its placement, its pending result, whether a rewarded one earned its
/// reward, and the three handlers it joined to the adapter.
struct AdsService::Show {
  // Selects which three adapter lists Unsubscribe leaves, so it must be set before any handler is
  // joined.
  std::string kind;
  std::string placement;
  Engine::AsyncSource<bool> result;
  // Not the kind of show: it turns true when the reward arrives, and becomes the result once the
  // wait after the close ends.
  bool isRewarded = false;
  bool closed = false;  // a rewarded one was closed and waits for a late reward
  bool completed = false;
  // Interstitial: open, close, fail. Rewarded: fail, close, reward. Unsubscribe relies on this
  // order, and 0 in first means the handlers have been left.
  Engine::EventId first = 0, second = 0, third = 0;
};

AdsService::AdsService(IAdsAdapter& adsAdapter, RemoteConfig::GameRemoteConfig& gameRemoteConfig,
                       Analytics::GameAnalytics& gameAnalytics)
    : adsAdapter(adsAdapter), gameRemoteConfig(gameRemoteConfig), gameAnalytics(gameAnalytics) {
  OnShowRequested.Join([](const std::string&, const std::string&) {});
  OnShowCompleted.Join([](const std::string&, const std::string&, bool) {});
}

AdsService::~AdsService() {
  // The handlers capture this, so they must be gone from the adapter's lists before the service
  // is. Results still pending are not completed here.
  for (auto& show : shows_) Unsubscribe(*show);
}

void AdsService::Initialize() {
  adsAdapter.Initialize();
  startAppDateTime = Now();
}

AdsService::DateTime AdsService::Now() {
  const Engine::Clock& clock = Engine::Time::RealClock();
  if (!clock.IsSimulated()) return std::chrono::system_clock::now();
  // Ninety simulated seconds give 00:01:30 on the fixed date, so waits follow simulated time and
  // not the machine's clock.
  return DateTime(std::chrono::duration_cast<DateTime::duration>(kSimulatedEpoch + std::chrono::duration<double>(clock.Now())));
}

double AdsService::SecondsSince(DateTime since) {
  // The earliest date-time means "has not happened yet". Subtracting it would overflow the clock's
  // duration, and infinity passes any finite wait.
  if (since == DateTime::min()) return std::numeric_limits<double>::infinity();
  return std::chrono::duration<double>(Now() - since).count();
}

bool AdsService::HasConnection() {
  return Engine::Reachability::internetReachability() != Engine::NetworkReachability::NotReachable;
}

bool AdsService::InterstitialAvailable(const std::string& placement) const {
  const auto& c = gameRemoteConfig;
  const bool enabled = c.interEnabled;
  const bool listed = c.InterPlacements().HasPlacement(placement);
  // A wait is over at exactly its length: with a timeout of 30, 29.9 seconds refuses and 30.0
  // allows. All three waits must be over, so the one that ends last decides.
  const bool afterInter = SecondsSince(lastInterDateTime) >= c.interTimeoutAfterInter;
  const bool afterReward = SecondsSince(lastRewardedDateTime) >= c.interTimeoutAfterReward;
  const bool afterStart = SecondsSince(startAppDateTime) >= c.interTimeoutAfterOpenApp;
  return enabled && listed && afterInter && afterReward && afterStart;
}

bool AdsService::RewardedAvailable(const std::string& placement) const {
  return gameRemoteConfig.rewardedEnabled && gameRemoteConfig.RewardedPlacements().HasPlacement(placement);
}

bool AdsService::BannerAvailable(const std::string& placement) const {
  return gameRemoteConfig.bannerEnabled && gameRemoteConfig.BannerPlacements().HasPlacement(placement);
}

// A failing analytics call must not keep the show from completing.
void AdsService::Report(const std::string& eventName, const std::string& placement,
                        const Analytics::GameAnalytics::Parameters& extra) {
  try {
    gameAnalytics.TrackAdAnalytics(eventName, placement, extra);
  } catch (const std::exception& e) {
    Engine::Log::Error(kTag, "Reporting " + eventName + " failed: " + e.what());
  }
}

void AdsService::Unsubscribe(Show& show) {
  if (show.first == 0) return;  // left already
  if (show.kind == kInterstitial) {
    adsAdapter.InterstitialAdOpenEvent().Leave(show.first);
    adsAdapter.InterstitialAdCloseEvent().Leave(show.second);
    adsAdapter.InterstitialAdFailEvent().Leave(show.third);
  } else {
    adsAdapter.RewardedFailedEvent().Leave(show.first);
    adsAdapter.RewardedCloseEvent().Leave(show.second);
    adsAdapter.RewardedRewardedEvent().Leave(show.third);
  }
  // Zeroing lets a handler leave early and Complete call this again without leaving twice.
  show.first = show.second = show.third = 0;
}

// The first completing handler decides; the show is then forgotten (the caller holds it until
// this returns).
void AdsService::Complete(Show& show, bool result) {
  if (show.completed) return;
  show.completed = true;
  Unsubscribe(show);
  // Drops the service's owning pointer; from here only the caller's shared pointer keeps show
  // valid for the lines below.
  std::erase_if(shows_, [&show](const std::shared_ptr<Show>& s) { return s.get() == &show; });
  // Observers hear the result before the operation completes, so before code waiting on it is
  // told.
  OnShowCompleted(show.kind, show.placement, result);
  show.result.Complete(result);
}

Engine::Async<bool> AdsService::ShowInterstitialAwaitable(const std::string& placement) {
  // Raised before the check, so a refused request is heard too, followed at once by its completion
  // with false. A refusal creates no Show and sends nothing to analytics.
  OnShowRequested(kInterstitial, placement);
  if (!InterstitialAvailable(placement)) {
    OnShowCompleted(kInterstitial, placement, false);
    return Engine::Async<bool>::FromResult(false);
  }
  auto show = std::make_shared<Show>();
  show->kind = kInterstitial;
  show->placement = placement;
  shows_.push_back(show);
  // The adapter's lists hold only weak pointers, so shows_ alone decides how long a pending show
  // lives after this method returns.
  std::weak_ptr<Show> weak = show;
  show->first = adsAdapter.InterstitialAdOpenEvent().Join([this, weak] {
    if (auto s = weak.lock()) Report("ad-interstitial_start", s->placement);
  });
  show->second = adsAdapter.InterstitialAdCloseEvent().Join([this, weak] {
    auto s = weak.lock();
    if (!s) return;
    // Left first, so nothing raised by the load below reaches this show again. The close time is
    // stamped before Complete, so code continuing from the result already finds the interstitial
    // wait running.
    Unsubscribe(*s);
    adsAdapter.LoadInterstitial();
    lastInterDateTime = Now();
    Report("ad-interstitial_show", s->placement);
    Complete(*s, true);
  });
  show->third = adsAdapter.InterstitialAdFailEvent().Join([this, weak](const std::string& error) {
    auto s = weak.lock();
    if (!s) return;
    Unsubscribe(*s);
    Report("ad-interstitial_fail", s->placement, {{"fail_reason", error}});
    Complete(*s, false);
  });
  // Taken before the request, because the network may answer inside ShowInterstitial and complete
  // the show there.
  Engine::Async<bool> result = show->result.operation();
  if (!adsAdapter.IsInterstitialReady() && HasConnection()) adsAdapter.LoadInterstitial();
  adsAdapter.ShowInterstitial();  // without a loaded one, the network answers with its failure
  return result;
}

Engine::Async<bool> AdsService::ShowRewardedAwaitable(const std::string& placement) {
  OnShowRequested(kRewarded, placement);
  if (!RewardedAvailable(placement)) {
    OnShowCompleted(kRewarded, placement, false);
    return Engine::Async<bool>::FromResult(false);
  }
  auto show = std::make_shared<Show>();
  show->kind = kRewarded;
  show->placement = placement;
  show->isRewarded = false;
  shows_.push_back(show);
  std::weak_ptr<Show> weak = show;
  show->first = adsAdapter.RewardedFailedEvent().Join([this, weak](const std::string& error) {
    // Logged before the checks, so a failure that a closed show ignores still leaves a trace.
    Engine::Log::Error(kTag, error);
    auto s = weak.lock();
    if (!s || s->closed) return;  // the close decides: a failure during its wait changes nothing  // the close decides: a failure during its wait changes nothing
    Unsubscribe(*s);
    Report("ad-rewarded_fail", s->placement, {{"fail_reason", error}});
    Complete(*s, false);
  });
  show->second = adsAdapter.RewardedCloseEvent().Join([this, weak] {
    auto s = weak.lock();
    if (!s || s->closed) return;
    s->closed = true;
    std::weak_ptr<const bool> alive = alive_;
    // The result is read when the wait ends, not at the close. Closed at 10.0 with the reward at
    // 10.4, the show completes with true at about 11.0; a reward that came before the close waits
    // the full second as well. The reward handler therefore stays joined meanwhile.
    Engine::DelayAsync(kRewardGraceSeconds).Then([this, weak, alive](const Engine::Async<void>&) {
      auto s = weak.lock();
      if (alive.lock() && s) Complete(*s, s->isRewarded);
    });
  });
  show->third = adsAdapter.RewardedRewardedEvent().Join([this, weak] {
    auto s = weak.lock();
    if (!s) return;
    s->isRewarded = true;
    // The interstitial wait after a reward counts from this moment, not from the close. The reward
    // itself completes nothing; the close handler does that.
    lastRewardedDateTime = Now();
    Report("ad-rewarded_show", s->placement);
  });
  Engine::Async<bool> result = show->result.operation();
  // No rewarded open notification is joined, so the start is reported from readiness, asked before
  // the request can change it.
  if (adsAdapter.IsRewardedAvailable()) Report("ad-rewarded_start", placement);
  adsAdapter.ShowRewarded();
  return result;
}

// Banner calls create no Show, raise no request or completion event and send no analytics.
void AdsService::LoadBanner(const IronSourceBannerSize& bannerSize, IronSourceBannerPosition bannerPosition) {
  adsAdapter.LoadBanner(bannerSize, bannerPosition);
}
void AdsService::ShowBanner() { adsAdapter.ShowBanner(); }
void AdsService::HideBanner() { adsAdapter.HideBanner(); }
void AdsService::DestroyBanner() { adsAdapter.DestroyBanner(); }

}  // namespace Ads
