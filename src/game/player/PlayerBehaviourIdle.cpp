/*
 * Brings the character to rest on entering the state; Start does all the work and the other steps
 * stay empty.
 */
#include "game/player/PlayerBehaviourIdle.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerAnimatorConst.h"

namespace Game::Player::Behaviours {

PlayerBehaviourIdle::PlayerBehaviourIdle(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView)
    : PlayerBehaviourBase(playerSettings, playerView) {}

void PlayerBehaviourIdle::Start() {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  Engine::Rigidbody& body = view->PlayerRb();
  body.SetVelocity(Engine::Vector3::zero);
  body.SetUseGravity(false);
  // End undoes nothing, so the freeze and the missing gravity last until another state, such as
  // walk, sets its own.
  body.SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
  view->Animator().SetTrigger(Enums::ParameterName(Enums::PlayerAnimatorConst::Idle));
}

}  // namespace Game::Player::Behaviours
