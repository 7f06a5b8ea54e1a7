#pragma once
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "shared/input/PlayerInputSettings.h"
#include "shared/input/TouchPushPlayerInput.h"

namespace QuorlinCommon::Input {

/// The touch input of a scene: its settings from the resource "PlayerInputSettings", and the
/// touch variant as the scene's IPlayerInput, on the per-frame tick list.
class PlayerInputInstaller final : public Engine::Di::Installer {
 public:
  static constexpr const char* SETTINGS = "PlayerInputSettings";

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<PlayerInputSettings>()
        .FromMethod([](Engine::Di::Container& owner) { return owner.Resolve<Engine::ResourceStore>().Load<PlayerInputSettings>(SETTINGS); })
        .AsSingle();
    c.BindInterfacesAndSelfTo<TouchPushPlayerInput>().AsSingle();
  }
};

}  // namespace QuorlinCommon::Input
