#pragma once
#include "engine/di/Deps.h"
#include "game/player/PlayerBehaviourBase.h"

namespace Game::Player::Behaviours {

/// Falling off: the stick becomes a loose body, the character's body loses every axis lock (it
/// may tumble), stops, takes the stick body's mass and falls; the animator plays "FallingDeath".
class PlayerFallingDeathBehaviour final : public PlayerBehaviourBase {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerFallingDeathBehaviour(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

  void Start() override;
};

}  // namespace Game::Player::Behaviours
