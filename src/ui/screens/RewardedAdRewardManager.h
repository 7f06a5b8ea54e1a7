#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "shared/shop/IRewardManager.h"

namespace Ads {
class AdsAvailableService;
class AdsService;
}  // namespace Ads

namespace UI::Windows {

/// A shop reward is a rewarded advertisement at the placement "shop": available while the ads
/// service would show one (with a connection), earned when the player watched it to the reward.
class RewardedAdRewardManager final : public QuorlinCommon::Shop::IRewardManager {
 public:
  static constexpr const char* PLACEMENT = "shop";

  using Inject = Engine::Di::Deps<Ads::AdsService&, Ads::AdsAvailableService&>;
  RewardedAdRewardManager(Ads::AdsService& ads, Ads::AdsAvailableService& available) : ads_(ads), available_(available) {}

  bool IsRewardAvailable() const override;
  void GetReward(std::function<void(bool)> callback) override;

 private:
  Ads::AdsService& ads_;
  Ads::AdsAvailableService& available_;
};

}  // namespace UI::Windows
