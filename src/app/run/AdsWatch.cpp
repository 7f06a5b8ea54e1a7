/*
 * Turns advertising activity into report entries by two routes. What the ads service and the
 * adapter announce comes through handlers joined in the constructor; an advertisement appearing on
 * screen is found by comparing the network's state from one Poll to the next. The handlers capture
 * this object, so the destructor has to leave every event that was joined.
 */
#include "app/run/AdsWatch.h"

#include "app/run/GameReport.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "services/ads/AdsService.h"
#include "services/ads/IAdsAdapter.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace App {
namespace {
constexpr const char* kEvent = "ads";
}  // namespace

AdsWatch::AdsWatch(GameReport& report, Engine::Di::Container& project) : report_(report) {
  // Without an ads service the three pointers stay null, which Poll and the destructor test, so
  // the watch then does nothing.
  if (!project.HasBinding<Ads::AdsService>()) return;
  service_ = project.ResolveShared<Ads::AdsService>();
  requested_ = service_->OnShowRequested.Join([this](const std::string& kind, const std::string& placement) {
    report_.Add(Engine::Time::time(), kEvent, {{"request", kind}, {"placement", placement}});
  });
  completed_ = service_->OnShowCompleted.Join([this](const std::string& kind, const std::string& placement, bool result) {
    report_.Add(Engine::Time::time(), kEvent, {{"result", result}, {"request", kind}, {"placement", placement}});
  });
  // The network is optional: without it there are no "show" entries, while requests, results,
  // rewards and endings are still reported.
  if (project.HasBinding<Ads::SimulatedAdNetwork>()) network_ = project.ResolveShared<Ads::SimulatedAdNetwork>();
  adapter_ = project.ResolveShared<Ads::IAdsAdapter>();
  closed_ = adapter_->InterstitialAdCloseEvent().Join([this] { Add("end", "interstitial", "closed"); });
  failed_ = adapter_->InterstitialAdFailEvent().Join(
      [this](const std::string& why) { Add("end", "interstitial", "failed", why); });
  rewardedClosed_ = adapter_->RewardedCloseEvent().Join([this] { Add("end", "rewarded", "closed"); });
  rewardedFailed_ = adapter_->RewardedFailedEvent().Join(
      [this](const std::string& why) { Add("end", "rewarded", "failed", why); });
  rewarded_ = adapter_->RewardedRewardedEvent().Join([this] { Add("reward", "rewarded"); });
}

AdsWatch::~AdsWatch() {
  if (service_) {
    service_->OnShowRequested.Leave(requested_);
    service_->OnShowCompleted.Leave(completed_);
  }
  // Null when the constructor returned early; the ids below were then never given out.
  if (!adapter_) return;
  adapter_->InterstitialAdCloseEvent().Leave(closed_);
  adapter_->InterstitialAdFailEvent().Leave(failed_);
  adapter_->RewardedCloseEvent().Leave(rewardedClosed_);
  adapter_->RewardedFailedEvent().Leave(rewardedFailed_);
  adapter_->RewardedRewardedEvent().Leave(rewarded_);
}

// {"<key>": kind} with, for an end, how it ended and a failure's text.
void AdsWatch::Add(const char* key, const std::string& kind, const char* what, const std::string& detail) {
  // A failed interstitial with the text "timeout" becomes {"end": "interstitial", "how": "failed",
  // "reason": "timeout"}, the keys in that order. A reward passes neither `what` nor a detail and
  // keeps its one key.
  nlohmann::ordered_json value = {{key, kind}};
  if (what) value["how"] = what;
  if (!detail.empty()) value["reason"] = detail;
  report_.Add(Engine::Time::time(), kEvent, std::move(value));
}

void AdsWatch::Poll() {
  const bool showing = network_ && network_->showing();
  // Only the step from not showing to showing counts, so an advertisement that stays up for 300
  // frames is reported once. A true `showing` also implies that network_ is not null.
  if (showing && !showing_)
    Add("show", network_->showingKind() == Ads::AdOverlayKind::Rewarded ? "rewarded" : "interstitial");
  showing_ = showing;
}

}  // namespace App
