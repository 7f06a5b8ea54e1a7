#pragma once
#include <memory>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ServiceAddresses.h"
#include "engine/platform/PersistentDataPath.h"
#include "services/remote_config/FirebaseRemoteConfig.h"
#include "services/remote_config/GameRemoteConfig.h"
#include "services/remote_config/RemoteConfigService.h"
#include "services/remote_config/RemoteConfigSettings.h"

namespace Game::Installers {

/// The game's remote configuration: a new copy of the designers' "Common/GameRemoteSO", which
/// initialises itself as it is injected (applies the values activated before, starts the fetch),
/// its provider, and the service behind the provider, fetching from the settings' address (or
/// the one the command line gives) with the project's HTTP client. The configuration is made at
/// start: the ads service, which asks for it at start, then finds it fetching already.
struct RemoteConfigInstaller final : Engine::Di::Installer {
  static constexpr const char* GAME_REMOTE_SO = "Common/GameRemoteSO";

  Engine::AssetRef<RemoteConfig::RemoteConfigSettings> settings;

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<RemoteConfig::GameRemoteConfig>()
        .FromMethod([](Engine::Di::Container& owner) {
          auto designer = owner.Resolve<Engine::ResourceStore>().Load<RemoteConfig::GameRemoteConfig>(GAME_REMOTE_SO);
          auto config = std::make_shared<RemoteConfig::GameRemoteConfig>(*designer);
          owner.Inject(*config);
          return config;
        })
        .AsSingle()
        .NonLazy();
    c.Bind<RemoteConfig::IRemoteConfigProvider>().To<RemoteConfig::FirebaseRemoteConfig>().AsSingle();
    const std::string configured = settings ? settings->ServerUrl : std::string();
    c.Bind<RemoteConfig::RemoteConfigService>()
        .FromMethod([configured](Engine::Di::Container& owner) {
          return std::make_shared<RemoteConfig::RemoteConfigService>(
              owner.Resolve<Engine::HttpClient>(),
              Engine::ServiceAddresses::Resolve(RemoteConfig::RemoteConfigSettings::SERVICE, configured),
              Engine::PersistentDataPath::Get());
        })
        .AsSingle();
  }

  static void Describe(Engine::Fields<RemoteConfigInstaller>& f) { f.Field("settings", &RemoteConfigInstaller::settings); }
};

}  // namespace Game::Installers
