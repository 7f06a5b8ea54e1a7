#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/ICurrencyMapper.h"

namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}

namespace QuorlinCommon::Quest {

/// Pays "coins" rewards; a refusal of the wallet is logged ("Can't added coins").
class GoldCurrencyMapper final : public ICurrencyMapper {
 public:
  using Inject = Engine::Di::Deps<UserProfile::BaseUserProfileModel&>;
  explicit GoldCurrencyMapper(UserProfile::BaseUserProfileModel& userProfile) : _userProfile(userProfile) {}
  void Apply(const RewardData& data) override;

 private:
  UserProfile::BaseUserProfileModel& _userProfile;
};

}  // namespace QuorlinCommon::Quest
