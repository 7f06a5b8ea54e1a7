/*
 * Adds the reward's amount to the profile's coins without looking at its Type, so the caller must
 * pick the mapper by currency.
 */
#include "shared/quest/GoldCurrencyMapper.h"

#include "engine/core/Log.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"

namespace QuorlinCommon::Quest {

void GoldCurrencyMapper::Apply(const RewardData& data) {
  if (!_userProfile.TryUpdateWallet(UserProfile::Currencies::COINS, data.Amount)) Engine::Log::Info("quest", "Can't added coins");
}

}  // namespace QuorlinCommon::Quest
