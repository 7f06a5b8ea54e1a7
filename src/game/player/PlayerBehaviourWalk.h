#pragma once
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "game/player/PlayerBehaviourBase.h"

namespace Game::Common {
class InputHandler;
}

namespace Game::Player::Behaviours {

/// Running forward and steering sideways with the finger. Every physics step the body's x and
/// z speeds close 1/lerpFrames of the gap to the target (finger delta × SideSpeed sideways,
/// ForwardSpeed forward, both clamped); the vertical speed is left to gravity. "RunBlend"
/// follows the sideways speed. Every entry starts from rest.
class PlayerBehaviourWalk final : public PlayerBehaviourBase {
 public:
  using Inject = Engine::Di::Deps<Common::InputHandler&, Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerBehaviourWalk(Common::InputHandler& inputHandler, Settings::PlayerSettings& playerSettings,
                      Views::PlayerView& playerView);

  void Start() override;
  void FixedUpdate() override;

 private:
  void Move();

  Common::InputHandler& inputHandler;
  Engine::Vector3 velocity;  // the target velocity of the last physics step
  float lerpFrames = 30.0f;  // physics steps over which the speed eases to the target
};

}  // namespace Game::Player::Behaviours
