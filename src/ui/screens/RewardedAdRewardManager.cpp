/*
 * Answers the shop's reward calls with rewarded ads at one placement, taking availability from one
 * service and the showing from the other.
 */
#include "ui/screens/RewardedAdRewardManager.h"

#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsService.h"

namespace UI::Windows {

bool RewardedAdRewardManager::IsRewardAvailable() const { return available_.IsRewardedAvailable(PLACEMENT); }

void RewardedAdRewardManager::GetReward(std::function<void(bool)> callback) {
  // Failure is tested first, so Result() is not read from a failed showing and the caller gets
  // false.
  ads_.ShowRewardedAwaitable(PLACEMENT).Then([callback = std::move(callback)](const Engine::Async<bool>& shown) {
    callback(!shown.IsFailed() && shown.Result());
  });
}

}  // namespace UI::Windows
