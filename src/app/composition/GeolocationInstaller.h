#pragma once
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/net/HttpClient.h"
#include "services/analytics/GeolocationManager.h"

namespace Game::Installers {

/// Binds the one geolocation manager of the UI scene, asking the host of its `host` field (or the
/// command line's --geolocation) with the project's HTTP client. No host: no lookup.
struct GeolocationInstaller final : Engine::Di::Installer {
  std::string host;

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Analytics::GeolocationManager>()
        .FromMethod([host = host](Engine::Di::Container& owner) {
          return std::make_shared<Analytics::GeolocationManager>(owner.Resolve<Engine::HttpClient>(), host);
        })
        .AsSingle();
  }
  static void Describe(Engine::Fields<GeolocationInstaller>& f) { f.Field("host", &GeolocationInstaller::host); }
};

}  // namespace Game::Installers
