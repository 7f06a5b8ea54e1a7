#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/platform/IPreferences.h"
#include "engine/platform/MemoryPreferences.h"
#include "shared/common/VibrationController.h"

namespace Game::Installers {

/// The player's vibration switch, made at start so it reads the preference at once. The
/// preferences are kept in memory for the run until the platform layer has a store on disk.
struct VibrationInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Engine::IPreferences>().To<Engine::MemoryPreferences>().AsSingle();
    c.BindInterfacesAndSelfTo<QuorlinCommon::VibrationController>().AsSingle().NonLazy();
  }
};

}  // namespace Game::Installers
