/*
 * Does its work once, on entry, and overrides nothing but Start.
 */
#include "game/player/PlayerDeathBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerAnimatorConst.h"
#include "game/player/StickView.h"

namespace Game::Player::Behaviours {

PlayerDeathBehaviour::PlayerDeathBehaviour(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView)
    : PlayerBehaviourBase(playerSettings, playerView) {}

void PlayerDeathBehaviour::Start() {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  // The stick is optional here, but StickView() throws when the part is empty, so its presence is
  // asked first.
  if (view->HasStickView()) view->StickView().GiveOwnBody();
  view->Animator().SetTrigger(Enums::ParameterName(Enums::PlayerAnimatorConst::Death));
  view->SetPlayerRbVelocity(Engine::Vector3(1.0f, 1.0f, 1.0f));
}

}  // namespace Game::Player::Behaviours
