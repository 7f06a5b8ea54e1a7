#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "services/analytics/AnalyticsSettings.h"

namespace Game::Installers {

/// Analytics: the common parameters, the service, its five networks in their order (Amplitude,
/// AppMetrica, AppsFlyer, Facebook, Firebase) over the stand-ins of their SDKs (outboxes under
/// the data folder, delivered to the collector of `settings` or of --collector), the game's side
/// (GameAnalytics, also as the session's IGameAnalytics), and the AnalyticsData record.
struct AnalyticsInstaller final : Engine::Di::Installer {
  Engine::AssetRef<Analytics::AnalyticsSettings> settings;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<AnalyticsInstaller>& f) { f.Field("settings", &AnalyticsInstaller::settings); }
};

}  // namespace Game::Installers
