#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/ICurrencyMapper.h"

namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}

namespace QuorlinCommon::Quest {

/// Pays "keys" rewards; a refusal of the wallet is logged as an error ("Can't added keys").
class KeysCurrencyMapper final : public ICurrencyMapper {
 public:
  using Inject = Engine::Di::Deps<UserProfile::BaseUserProfileModel&>;
  explicit KeysCurrencyMapper(UserProfile::BaseUserProfileModel& userProfile) : _userProfile(userProfile) {}
  void Apply(const RewardData& data) override;

 private:
  UserProfile::BaseUserProfileModel& _userProfile;
};

}  // namespace QuorlinCommon::Quest
