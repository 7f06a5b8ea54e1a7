#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "services/ads/AdNetworkSettings.h"

namespace Game::Installers {

/// Advertising: the simulated ad network with the behaviour its settings give (or the run's
/// --ads scenario), the adapter to it with the network's two application keys (iOS first, then
/// Android; configuration values of the settings), the availability check for screens, and the
/// ads service, made at start so that it starts the network and its first interstitial load.
struct AdsInstaller final : Engine::Di::Installer {
  /// Resource paths of the overlays' templates.
  static constexpr const char* INTERSTITIAL_TEMPLATE = "Ads/Interstitial";
  static constexpr const char* REWARDED_TEMPLATE = "Ads/Rewarded";
  static constexpr const char* BANNER_TEMPLATE = "Ads/Banner";

  Engine::AssetRef<Ads::AdNetworkSettings> settings;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<AdsInstaller>& f) { f.Field("settings", &AdsInstaller::settings); }
};

}  // namespace Game::Installers
