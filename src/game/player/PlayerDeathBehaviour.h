#pragma once
#include "engine/di/Deps.h"
#include "game/player/PlayerBehaviourBase.h"

namespace Game::Player::Behaviours {

/// Struck down: the stick falls away from the hands as a loose body, the animator plays
/// "Death" and the body is knocked to a velocity of (1, 1, 1).
class PlayerDeathBehaviour final : public PlayerBehaviourBase {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerDeathBehaviour(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

  void Start() override;
};

}  // namespace Game::Player::Behaviours
