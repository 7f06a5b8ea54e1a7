#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsService.h"

namespace Game::Installers {

/// The ads service and its availability, as the screens hold them. The ad network adapter and
/// its keys join when the service shows advertisements; the service is made at start already,
/// as it will have to start the network then.
struct AdsInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Ads::AdsAvailableService>().AsSingle();
    c.BindInterfacesAndSelfTo<Ads::AdsService>().AsSingle().NonLazy();
  }
};

}  // namespace Game::Installers
