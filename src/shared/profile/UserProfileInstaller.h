#pragma once
#include "engine/di/Installer.h"

namespace QuorlinCommon::UserProfile {

/// Binds BaseUserProfileModel as one shared instance and registers UserInventory, then
/// UserData, with the save container (which loads them or writes their defaults). The
/// installer binding the save container must have run before.
class UserProfileInstaller final : public Engine::Di::Installer {
 public:
  void InstallBindings(Engine::Di::Container& container) override;
};

}  // namespace QuorlinCommon::UserProfile
