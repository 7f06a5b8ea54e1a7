#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/IPreferences.h"
#include "shared/common/VibrationController.h"

namespace Game::Installers {

/// The player's vibration switch, made at start so it reads the preference at once; the
/// preferences are the data folder's file, so the switch outlives the run.
struct VibrationInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Engine::IPreferences>().To<Engine::FilePreferences>().AsSingle();
    c.BindInterfacesAndSelfTo<QuorlinCommon::VibrationController>().AsSingle().NonLazy();
  }
};

}  // namespace Game::Installers
