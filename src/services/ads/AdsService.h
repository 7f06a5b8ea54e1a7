#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "services/ads/IAdsAdapter.h"
#include "services/analytics/GameAnalytics.h"
#include "services/remote_config/GameRemoteConfig.h"

namespace Ads {

/// The one place where the game asks for advertisements. It decides whether an interstitial,
/// rewarded or banner advertisement may be shown at a placement (a place in the game's flow,
/// "main_screen") from the remote configuration's switches, placement lists and pacing
/// timeouts, read at the moment of every check; it shows interstitial and rewarded
/// advertisements through the adapter as operations that complete with a bool, and reports
/// every show to analytics.
///
/// Pacing: after an interstitial closes none is allowed for "ad_inter_timeout" seconds, after a
/// reward for "ad_reward_timeout" seconds, and none until "ad_interstitial_mintime" seconds after
/// the service started. Times are the device's wall clock (on a simulated real-time clock, as in
/// headless runs, a fixed date plus the simulated seconds). Several shows may be pending at once,
/// each with its own handlers; a show the network never answers stays pending. Frame thread only.
class AdsService final : public Engine::Di::IInitializable {
 public:
  using DateTime = std::chrono::system_clock::time_point;
  using Inject = Engine::Di::Deps<IAdsAdapter&, RemoteConfig::GameRemoteConfig&, Analytics::GameAnalytics&>;

  AdsService(IAdsAdapter& adsAdapter, RemoteConfig::GameRemoteConfig& gameRemoteConfig,
             Analytics::GameAnalytics& gameAnalytics);
  ~AdsService() override;
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;

  /// Starts the network (and its first interstitial load), then notes the start time. Run once
  /// by the container.
  void Initialize() override;

  /// The switch is on, the placement is listed, and every interstitial wait is over. Looks at
  /// neither the connection nor whether an interstitial is loaded.
  bool InterstitialAvailable(const std::string& placement) const;
  /// The switch is on and the placement is listed; no wait applies.
  bool RewardedAvailable(const std::string& placement) const;
  bool BannerAvailable(const std::string& placement) const;

  /// True once an interstitial was shown and closed; false at once when none may be shown, or
  /// when the network could not show it.
  Engine::Async<bool> ShowInterstitialAwaitable(const std::string& placement);
  /// True only when the player earned the reward (reported before the close or within 1000 ms
  /// after it); false at once when none may be shown, or when the show failed.
  Engine::Async<bool> ShowRewardedAwaitable(const std::string& placement);

  // Banners go straight to the adapter; a caller asks BannerAvailable first.
  void LoadBanner(const IronSourceBannerSize& bannerSize, IronSourceBannerPosition bannerPosition);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  /// What a run's report hears: a show asked for ("interstitial" or "rewarded", placement) and
  /// its result once known. Each starts with one observer that does nothing.
  Engine::Event<const std::string&, const std::string&> OnShowRequested;
  Engine::Event<const std::string&, const std::string&, bool> OnShowCompleted;

  /// Now, on the clock the pacing reads.
  static DateTime Now();
  /// Seconds from `since` to now; the earliest date-time always counts as long ago.
  static double SecondsSince(DateTime since);

  DateTime lastInterstitialTime() const { return lastInterDateTime; }
  DateTime lastRewardedTime() const { return lastRewardedDateTime; }

 private:
  struct Show;
  void Report(const std::string& eventName, const std::string& placement,
              const Analytics::GameAnalytics::Parameters& extra = {});
  void Complete(Show& show, bool result);
  void Unsubscribe(Show& show);
  static bool HasConnection();

  IAdsAdapter& adsAdapter;
  RemoteConfig::GameRemoteConfig& gameRemoteConfig;
  Analytics::GameAnalytics& gameAnalytics;
  DateTime lastInterDateTime = DateTime::min();
  DateTime lastRewardedDateTime = DateTime::min();
  DateTime startAppDateTime = DateTime::min();
  std::vector<std::shared_ptr<Show>> shows_;  // pending shows, so the service can leave their handlers
  // The rewarded close's wait may outlive the service: it does nothing once this is gone.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Ads
