#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/FirebaseService.h"

namespace Game::Installers {

/// Firebase's readiness service, made at start so that its dependency check starts at once; the
/// remote configuration's provider finds it as its IFirebaseReadiness.
struct IntegrationInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override {
    c.BindInterfacesAndSelfTo<Analytics::FirebaseService>().AsSingle().NonLazy();
  }
};

}  // namespace Game::Installers
