/*
 * Binds the profile model and registers the two records that its operations work on.
 */
#include "shared/profile/UserProfileInstaller.h"

#include "engine/di/Container.h"
#include "shared/profile/BaseUserProfileModel.h"

namespace QuorlinCommon::UserProfile {

void UserProfileInstaller::InstallBindings(Engine::Di::Container& container) {
  container.Bind<BaseUserProfileModel>().AsSingle();
  // Can follow the model's binding because the model fetches its records on each call, not in its
  // constructor.
  container.Resolve<SaveSystem::DataContainer>()
      .RegisterSaveable(std::make_shared<UserInventory>())
      .RegisterSaveable(std::make_shared<UserData>());
}

}  // namespace QuorlinCommon::UserProfile
