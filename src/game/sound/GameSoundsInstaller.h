#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/platform/IPreferences.h"
#include "game/session/GameController.h"  // complete types of what GameSounds is made with
#include "game/sound/GameSounds.h"
#include "game/sound/SoundController.h"
#include "game/sound/SoundSettings.h"
#include "ui/widgets/CoinWidgetProvider.h"

namespace Game::Sound {

/// The game's sounds in the UI scene (which sees the game scene's session): the designers'
/// SoundSettings, the player's sound switch and the sounds of play.
class GameSoundsInstaller final : public Engine::Di::Installer {
 public:
  Engine::AssetRef<Settings::SoundSettings> settings;

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<Settings::SoundSettings>().FromInstance(settings.shared());
    c.BindInterfacesAndSelfTo<SoundController>().AsSingle();
    c.BindInterfacesAndSelfTo<GameSounds>().AsSingle();
  }
  static void Describe(Engine::Fields<GameSoundsInstaller>& f) { f.Field("settings", &GameSoundsInstaller::settings); }
};

}  // namespace Game::Sound
