/*
 * Turns the character into a freely falling body in a single Start call; nothing else is
 * overridden, so no code here steers the fall afterwards.
 */
#include "game/player/PlayerFallingDeathBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerAnimatorConst.h"
#include "game/player/StickView.h"

namespace Game::Player::Behaviours {

PlayerFallingDeathBehaviour::PlayerFallingDeathBehaviour(Settings::PlayerSettings& playerSettings,
                                                         Views::PlayerView& playerView)
    : PlayerBehaviourBase(playerSettings, playerView) {}

void PlayerFallingDeathBehaviour::Start() {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  Engine::Rigidbody& body = view->PlayerRb();
  // The body takes the loose stick's mass (a fresh body's 1 unless the stick had one already).
  if (view->HasStickView()) body.SetMass(view->StickView().GiveOwnBody().mass());
  body.SetConstraints(Engine::RigidbodyConstraints::None);
  // Clears the running speed, so the fall starts from rest and does not carry on forward.
  body.SetVelocity(Engine::Vector3::zero);
  view->Animator().SetTrigger(Enums::ParameterName(Enums::PlayerAnimatorConst::FallingDeath));
}

}  // namespace Game::Player::Behaviours
