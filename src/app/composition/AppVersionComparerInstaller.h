#pragma once
#include "app/support/AppVersionComparerService.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Installers {

/// The version check the UI scene asks at its start.
struct AppVersionComparerInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override { c.Bind<Support::AppVersionComparerService>().AsSingle(); }
};

}  // namespace Game::Installers
