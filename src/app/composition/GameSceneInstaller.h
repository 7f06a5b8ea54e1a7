#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/player/PlayerBehaviourFactory.h"
#include "game/player/camera/CameraFollower.h"
#include "shared/common/CameraLinker.h"
#include "game/session/IGameAnalytics.h"
#include "game/session/GameController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "game/track/LevelReward.h"
#include "game/track/InputHandler.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelGenerator.h"
#include "ui/widgets/FloatingTextGenerator.h"

namespace Game::Installers {

/// The game scene's bindings: the floating texts, the play-field input (ticked from the start),
/// the level list and the camera rig from the scene, the session, the behaviour factory (a new
/// one for every level) and the level generator.
struct GameSceneInstaller final : Engine::Di::Installer {
  Engine::AssetRef<Data::LevelContainer> levelContainer;
  Player::CameraFollower* cameraFollower = nullptr;
  ::Common::CameraLinker* cameraLinker = nullptr;

  void InstallBindings(Engine::Di::Container& c) override {
    c.Bind<UI::Widgets::FloatingTextGenerator>().AsSingle();
    c.BindInterfacesAndSelfTo<Common::InputHandler>().AsSingle();
    c.Bind<Data::LevelContainer>().FromInstance(levelContainer.shared());
    c.Bind<Player::CameraFollower>().FromInstance(*cameraFollower);
    c.Bind<::Common::CameraLinker>().FromInstance(*cameraLinker);
    c.BindInterfacesAndSelfTo<Level::GameController>().AsSingle();
    c.Bind<Player::Behaviours::PlayerBehaviourFactory>().AsTransient();
    c.Bind<Levels::Generator::LevelGenerator>().AsSingle();
  }

  static void Describe(Engine::Fields<GameSceneInstaller>& f) {
    f.Field("levelContainer", &GameSceneInstaller::levelContainer)
        .Field("cameraFollower", &GameSceneInstaller::cameraFollower)
        .Field("cameraLinker", &GameSceneInstaller::cameraLinker);
  }
};

}  // namespace Game::Installers
