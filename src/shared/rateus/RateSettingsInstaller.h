#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/ResourceStore.h"  // how the config field loads its asset
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "shared/rateus/RateUsConfig.h"

namespace QuorlinCommon::RateUs {

/// Binds the designers' RateUsConfig from its field "config".
struct RateSettingsInstaller final : Engine::Di::Installer {
  Engine::AssetRef<RateUsConfig> config;

  void InstallBindings(Engine::Di::Container& c) override { c.Bind<RateUsConfig>().FromInstance(config.shared()); }

  static void Describe(Engine::Fields<RateSettingsInstaller>& f) { f.Field("config", &RateSettingsInstaller::config); }
};

}  // namespace QuorlinCommon::RateUs
