#pragma once
#include "app/composition/LevelRateConditionalProvider.h"
#include "app/composition/RateUsOnContinue.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Installers {

/// The game's side of the rate-us prompt, in the UI scene after RateSettingsInstaller and
/// RateUsInstaller: the saved level number as the condition, and the victory window's continue
/// as the moment to offer it.
struct GameRateUsInstaller final : Engine::Di::Installer {
  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<QuorlinCommon::RateUs::IRateConditionalProvider>().To<LevelRateConditionalProvider>().AsSingle();
    c.BindInterfacesTo<RateUsOnContinue>().AsSingle();
  }
};

}  // namespace Game::Installers
