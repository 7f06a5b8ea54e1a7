#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::SaveSystem {

/// Binds the one shared DataContainer (files in DataContainer::SaveLocation()). Runs before
/// every installer that registers records, since those resolve the container while installing.
class SaveSystemInstaller final : public Engine::Di::Installer {
 public:
  void InstallBindings(Engine::Di::Container& container) override { container.Bind<DataContainer>().AsSingle(); }
};

}  // namespace QuorlinCommon::SaveSystem
