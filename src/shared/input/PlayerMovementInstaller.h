#pragma once
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "shared/input/MovementModelsFactory.h"
#include "shared/input/MovementSettings.h"

namespace QuorlinCommon::Input {

/// The movement models' settings from the resource "MovementSettings" and their factory. The
/// input comes from PlayerInputInstaller.
class PlayerMovementInstaller final : public Engine::Di::Installer {
 public:
  static constexpr const char* SETTINGS = "MovementSettings";

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<MovementSettings>()
        .FromMethod([](Engine::Di::Container& owner) { return owner.Resolve<Engine::ResourceStore>().Load<MovementSettings>(SETTINGS); })
        .AsSingle();
    c.Bind<MovementModelsFactory>().AsSingle();
  }
};

}  // namespace QuorlinCommon::Input
