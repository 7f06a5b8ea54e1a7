/*
 * Runs the character: Start gives the body a clean standing start, then each physics step builds a
 * target velocity from the input and the settings, eases the body towards it and passes the
 * sideways speed on to the animator.
 */
#include "game/player/PlayerBehaviourWalk.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/player/PlayerAnimatorConst.h"
#include "game/track/InputHandler.h"

namespace Game::Player::Behaviours {

PlayerBehaviourWalk::PlayerBehaviourWalk(Common::InputHandler& inputHandler, Settings::PlayerSettings& playerSettings,
                                         Views::PlayerView& playerView)
    : PlayerBehaviourBase(playerSettings, playerView), inputHandler(inputHandler) {}

void PlayerBehaviourWalk::Start() {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  Engine::Rigidbody& body = view->PlayerRb();
  body.SetUseGravity(true);
  // Speed left from the previous state is dropped, so the run builds up from zero through Move.
  body.SetVelocity(Engine::Vector3::zero);
  body.transform().SetRotation(Engine::Quaternion::identity);
  body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  view->Animator().SetTrigger(Enums::ParameterName(Enums::PlayerAnimatorConst::Run));
}

void PlayerBehaviourWalk::FixedUpdate() { Move(); }

void PlayerBehaviourWalk::Move() {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  const Settings::PlayerSettings& s = playerSettings;
  velocity = Engine::Vector3(Engine::Mathf::Clamp(inputHandler.DeltaPosition() * s.SideSpeed, -s.MaxAbsSideVelocity,
                                                  s.MaxAbsSideVelocity),
                             0.0f,
                             Engine::Mathf::Clamp(s.ForwardSpeed, -s.MaxAbsForwardVelocity, s.MaxAbsForwardVelocity));
  // Close one lerpFrames-th of the gap on x and z each step; y is gravity's and the ground's.
  const Engine::Vector3 current = view->PlayerRbVelocity();
  // With lerpFrames 10, a current z of 3 and a target of 8, the next z is 3.5; the step shrinks as
  // the gap does.
  const Engine::Vector3 next(current.x + (velocity.x - current.x) / lerpFrames, current.y,
                             current.z + (velocity.z - current.z) / lerpFrames);
  view->SetPlayerRbVelocity(next);
  // Maps -Max..Max to 0..1: with a maximum of 4, x = -4 gives 0, 0 gives 0.5 and 2 gives 0.75. The
  // maximum must not be zero.
  view->Animator().SetFloat(Enums::ParameterName(Enums::PlayerAnimatorConst::RunBlend),
                            (next.x + s.MaxAbsSideVelocity) / (2.0f * s.MaxAbsSideVelocity));
}

}  // namespace Game::Player::Behaviours
