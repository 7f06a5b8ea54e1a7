/*
 * Adds the reward's amount to the profile's keys; Apply returns nothing, so a refusal by the
 * wallet reaches the log only.
 */
#include "shared/quest/KeysCurrencyMapper.h"

#include "engine/core/Log.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"

namespace QuorlinCommon::Quest {

void KeysCurrencyMapper::Apply(const RewardData& data) {
  if (!_userProfile.TryUpdateWallet(UserProfile::Currencies::KEYS, data.Amount)) Engine::Log::Error("quest", "Can't added keys");
}

}  // namespace QuorlinCommon::Quest
