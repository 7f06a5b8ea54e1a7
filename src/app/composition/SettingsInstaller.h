/*
 * Passes the designers' settings records from the installer's data to the classes that ask for
 * them. Describe ties each asset reference to a name in that data, and InstallBindings binds the
 * record behind each reference as a ready instance. The references must therefore be filled before
 * the bindings are installed.
 */
#pragma once
#include "app/support/AppVersionComparerSettings.h"
#include "app/support/SupportSettings.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/player/PlayerSettings.h"
#include "game/scales/ScalesSettings.h"
#include "game/track/InputSettings.h"
#include "game/track/LevelReward.h"
#include "ui/widgets/CoinWidgetSettings.h"
#include "ui/widgets/FloatingTextSettings.h"

namespace Game::Installers {

/// Binds the designers' settings records, each from its field, so that every scene sees them.
struct SettingsInstaller final : Engine::Di::Installer {
  // A further record needs three matching edits: a field here, a binding in InstallBindings and a
  // name in Describe. A field left out of Describe is not filled from the data, and one left out
  // of InstallBindings reaches no one.
  Engine::AssetRef<Settings::LevelReward> levelReward;
  Engine::AssetRef<Support::AppVersionComparerSettings> versionComparerSettings;
  Engine::AssetRef<Support::SupportSettings> supportSettings;
  Engine::AssetRef<Settings::PlayerSettings> playerSettings;
  Engine::AssetRef<Settings::InputSettings> inputSettings;
  Engine::AssetRef<UI::Widgets::FloatingTextSettings> floatingTextSettings;
  Engine::AssetRef<Settings::ScalesSettings> scalesSettings;
  Engine::AssetRef<UI::Widgets::CoinWidgetSettings> coinWidgetSettings;

  // Each shared() is evaluated during this call, so pointing a field at another record afterwards
  // does not change what the container hands out.
  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Settings::LevelReward>().FromInstance(levelReward.shared());
    c.Bind<Support::AppVersionComparerSettings>().FromInstance(versionComparerSettings.shared());
    c.Bind<Support::SupportSettings>().FromInstance(supportSettings.shared());
    c.Bind<Settings::PlayerSettings>().FromInstance(playerSettings.shared());
    c.Bind<Settings::InputSettings>().FromInstance(inputSettings.shared());
    c.Bind<UI::Widgets::FloatingTextSettings>().FromInstance(floatingTextSettings.shared());
    c.Bind<Settings::ScalesSettings>().FromInstance(scalesSettings.shared());
    c.Bind<UI::Widgets::CoinWidgetSettings>().FromInstance(coinWidgetSettings.shared());
  }

  // The strings are the keys the data must use. A member can be renamed freely, but changing a
  // string means changing the data with it.
  static void Describe(Engine::Fields<SettingsInstaller>& f) {
    f.Field("levelReward", &SettingsInstaller::levelReward)
        .Field("versionComparerSettings", &SettingsInstaller::versionComparerSettings)
        .Field("supportSettings", &SettingsInstaller::supportSettings)
        .Field("playerSettings", &SettingsInstaller::playerSettings)
        .Field("inputSettings", &SettingsInstaller::inputSettings)
        .Field("floatingTextSettings", &SettingsInstaller::floatingTextSettings)
        .Field("scalesSettings", &SettingsInstaller::scalesSettings)
        .Field("coinWidgetSettings", &SettingsInstaller::coinWidgetSettings);
  }
};

}  // namespace Game::Installers
