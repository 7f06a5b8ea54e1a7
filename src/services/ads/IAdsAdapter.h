#pragma once
#include <string>

#include "engine/core/Event.h"
#include "services/ads/IronSourceBannerSize.h"

namespace Ads {

/// The ad network as the ads service sees it. Notifications arrive on the frame thread, raised
/// synchronously from the network's own. After a show request the network reports exactly one
/// of: for an interstitial, failed, or opened then closed; for a rewarded advertisement, failed,
/// or closed with the reward reported before the close or within a second after it. Readiness is
/// always asked of the network; the adapter keeps no advertisement state.
class IAdsAdapter {
 public:
  virtual ~IAdsAdapter() = default;

  /// Starts the network: joins its notifications and loads the first interstitial. Once.
  virtual void Initialize() = 0;

  /// An interstitial finished loading.
  virtual Engine::Event<>& InterstitialAdReadyEvent() = 0;
  /// An interstitial opened on screen.
  virtual Engine::Event<>& InterstitialAdOpenEvent() = 0;
  /// The interstitial was closed.
  virtual Engine::Event<>& InterstitialAdCloseEvent() = 0;
  /// An interstitial could not be shown; the text is the error's description.
  virtual Engine::Event<const std::string&>& InterstitialAdFailEvent() = 0;
  /// A rewarded advertisement became available (true) or unavailable (false).
  virtual Engine::Event<bool>& RewardedVideoAvailabilityChangedEvent() = 0;
  /// The rewarded advertisement was closed.
  virtual Engine::Event<>& RewardedCloseEvent() = 0;
  /// A rewarded advertisement could not be shown; the text is "{code} : {description}".
  virtual Engine::Event<const std::string&>& RewardedFailedEvent() = 0;
  /// The player earned the reward.
  virtual Engine::Event<>& RewardedRewardedEvent() = 0;

  /// An interstitial is loaded and can be shown now.
  virtual bool IsInterstitialReady() = 0;
  /// A rewarded advertisement can be shown now.
  virtual bool IsRewardedAvailable() = 0;

  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  /// Displays the banner loaded last.
  virtual void ShowBanner() = 0;
  virtual void LoadBanner(const IronSourceBannerSize& bannerSize, IronSourceBannerPosition bannerPosition) = 0;
};

}  // namespace Ads
