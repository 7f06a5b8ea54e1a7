#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "samples/engine/SampleMetronome.h"

namespace Sample {

/// The sample scene's installer: its settings record and the metronome service.
struct SampleInstaller final : Engine::Di::Installer {
  Engine::AssetRef<SampleSettings> settings;

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<SampleSettings>().FromInstance(settings.shared());
    c.BindInterfacesAndSelfTo<SampleMetronome>().AsSingle();
  }
  static void Describe(Engine::Fields<SampleInstaller>& f) { f.Field("settings", &SampleInstaller::settings); }
};

}  // namespace Sample
