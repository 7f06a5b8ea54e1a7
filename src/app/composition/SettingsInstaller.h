#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/player/PlayerSettings.h"
#include "game/scales/ScalesSettings.h"
#include "game/track/InputSettings.h"
#include "game/track/LevelReward.h"
#include "ui/widgets/FloatingTextSettings.h"

namespace Game::Installers {

/// Binds the designers' settings records, each from its field, so that every scene sees them.
/// The version-check, support and coin-widget settings join this list with their screens.
struct SettingsInstaller final : Engine::Di::Installer {
  Engine::AssetRef<Settings::LevelReward> levelReward;
  Engine::AssetRef<Settings::PlayerSettings> playerSettings;
  Engine::AssetRef<Settings::InputSettings> inputSettings;
  Engine::AssetRef<UI::Widgets::FloatingTextSettings> floatingTextSettings;
  Engine::AssetRef<Settings::ScalesSettings> scalesSettings;

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Settings::LevelReward>().FromInstance(levelReward.shared());
    c.Bind<Settings::PlayerSettings>().FromInstance(playerSettings.shared());
    c.Bind<Settings::InputSettings>().FromInstance(inputSettings.shared());
    c.Bind<UI::Widgets::FloatingTextSettings>().FromInstance(floatingTextSettings.shared());
    c.Bind<Settings::ScalesSettings>().FromInstance(scalesSettings.shared());
  }

  static void Describe(Engine::Fields<SettingsInstaller>& f) {
    f.Field("levelReward", &SettingsInstaller::levelReward)
        .Field("playerSettings", &SettingsInstaller::playerSettings)
        .Field("inputSettings", &SettingsInstaller::inputSettings)
        .Field("floatingTextSettings", &SettingsInstaller::floatingTextSettings)
        .Field("scalesSettings", &SettingsInstaller::scalesSettings);
  }
};

}  // namespace Game::Installers
