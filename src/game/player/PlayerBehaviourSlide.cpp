#include "game/player/PlayerBehaviourSlide.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerAnimatorConst.h"

namespace Game::Player::Behaviours {

PlayerBehaviourSlide::PlayerBehaviourSlide(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView)
    : PlayerBehaviourBase(playerSettings, playerView) {}

// The velocity is left alone: the character keeps its forward speed while it hangs.
void PlayerBehaviourSlide::Start() {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  Engine::Rigidbody& body = view->PlayerRb();
  body.SetUseGravity(true);
  body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation | Engine::RigidbodyConstraints::FreezePositionX);
  view->Animator().SetTrigger(Enums::ParameterName(Enums::PlayerAnimatorConst::Freehang));
}

}  // namespace Game::Player::Behaviours
