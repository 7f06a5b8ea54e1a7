#pragma once
#include "engine/di/Deps.h"
#include "game/player/PlayerBehaviourBase.h"

namespace Game::Player::Behaviours {

/// Standing still: the body is frozen on every axis without gravity (nothing pushes it, it does
/// not fall) and the animator plays "Idle".
class PlayerBehaviourIdle final : public PlayerBehaviourBase {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerBehaviourIdle(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

  void Start() override;
};

}  // namespace Game::Player::Behaviours
