#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/ads/IAdsAdapter.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace Ads {

/// The ad network behind IAdsAdapter: starts it with the application key of the platform the
/// build targets, turns its notifications into the adapter's own lists with plain arguments,
/// forwards the application's pause state to it and passes show, load and banner requests
/// through. It keeps nothing of its own beyond the keys and the lists; readiness is always
/// asked of the network. Each list starts with one observer that does nothing and is raised
/// listener by listener: an error in one is logged and the others still hear the notification,
/// so a failing listener cannot keep a show from completing. Frame thread only.
class IronSourceAdsAdapter final : public IAdsAdapter {
 public:
  /// `applicationPause` is the application events broadcaster's ApplicationPause list.
  IronSourceAdsAdapter(std::string ironSourceIosKey, std::string ironSourceAndroidKey,
                       Engine::Event<bool>& applicationPause, SimulatedAdNetwork& network);
  ~IronSourceAdsAdapter() override;
  IronSourceAdsAdapter(const IronSourceAdsAdapter&) = delete;
  IronSourceAdsAdapter& operator=(const IronSourceAdsAdapter&) = delete;

  void Initialize() override;

  Engine::Event<>& InterstitialAdReadyEvent() override { return interstitialAdReadyEvent; }
  Engine::Event<>& InterstitialAdOpenEvent() override { return interstitialAdOpenEvent; }
  Engine::Event<>& InterstitialAdCloseEvent() override { return interstitialAdCloseEvent; }
  Engine::Event<const std::string&>& InterstitialAdFailEvent() override { return interstitialAdFailEvent; }
  Engine::Event<bool>& RewardedVideoAvailabilityChangedEvent() override { return rewardedVideoAvailabilityChangedEvent; }
  Engine::Event<>& RewardedCloseEvent() override { return rewardedCloseEvent; }
  Engine::Event<const std::string&>& RewardedFailedEvent() override { return rewardedFailedEvent; }
  Engine::Event<>& RewardedRewardedEvent() override { return rewardedRewardedEvent; }
  /// A banner finished loading.
  Engine::Event<>& BannerShowEvent() { return bannerShowEvent; }
  /// A banner failed to load; the text is the error's description.
  Engine::Event<const std::string&>& BannerFailEvent() { return bannerFailEvent; }

  bool IsInterstitialReady() override { return network.isInterstitialReady(); }
  bool IsRewardedAvailable() override { return network.isRewardedVideoAvailable(); }
  void ShowInterstitial() override { network.showInterstitial(); }
  void ShowRewarded() override { network.showRewardedVideo(); }
  void LoadInterstitial() override { network.loadInterstitial(); }
  void HideBanner() override { network.hideBanner(); }
  void DestroyBanner() override { network.destroyBanner(); }
  void ShowBanner() override { network.displayBanner(); }
  void LoadBanner(const IronSourceBannerSize& bannerSize, IronSourceBannerPosition bannerPosition) override {
    network.loadBanner(bannerSize, bannerPosition);
  }

  /// Forwards the application's pause state to the network.
  void OnApplicationPause(bool isPaused) { network.onApplicationPause(isPaused); }

  /// The text a rewarded show failure reaches observers as: "{code} : {description}".
  static std::string RewardedFailText(const IronSourceError& error);

 private:
  template <typename... A, typename... V>
  static void Raise(const Engine::Event<A...>& event, V&&... args);
  // The network's notifications, each forwarded to the matching list.
  void ForwardReady();
  void ForwardOpened();
  void ForwardInterstitialFailed(IronSourceError error);
  void ForwardClosed();
  void ForwardRewardedClosed();
  void ForwardRewardedFailed(IronSourceError error);
  void ForwardRewarded(const std::string& placement);
  void ForwardAvailability(bool available);
  void ForwardBannerFailed(IronSourceError error);
  void ForwardBannerLoaded();

  Engine::Event<> interstitialAdReadyEvent;
  Engine::Event<> interstitialAdOpenEvent;
  Engine::Event<> interstitialAdCloseEvent;
  Engine::Event<const std::string&> interstitialAdFailEvent;
  Engine::Event<bool> rewardedVideoAvailabilityChangedEvent;
  Engine::Event<> rewardedCloseEvent;
  Engine::Event<const std::string&> rewardedFailedEvent;
  Engine::Event<> rewardedRewardedEvent;
  Engine::Event<> bannerShowEvent;
  Engine::Event<const std::string&> bannerFailEvent;

  std::string ironSourceIosKey;      // configuration: never logged
  std::string ironSourceAndroidKey;  // configuration: never logged
  Engine::Event<bool>& appEventsBroadcaster;  // its ApplicationPause list
  SimulatedAdNetwork& network;
  // The pause list may outlive the adapter: what it joined does nothing once this is gone.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  bool initialized_ = false;
};

}  // namespace Ads
