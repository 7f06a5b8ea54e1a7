/*
 * Gives the rest of the character's code checked access to the parts that the template wires up.
 * The accessors go through Part, which turns a handle into a reference or throws an error naming
 * the object and the field, so callers never receive null. The position, scale, velocity and
 * gravity helpers are built on those accessors and can throw in the same way. Code that must
 * tolerate a missing part has to test the handle, or ask HasStickView for the stick, before
 * calling.
 */
#include "game/player/PlayerView.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/player/GroundChecker.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/StickView.h"
#include "game/track/TriggerHandler.h"

namespace Game::Player::Views {
namespace {

// A part the template left empty is a designer fault worth stopping for: say which one.
template <typename T>
T& Part(const PlayerView& view, const Engine::Handle<T>& part, const char* field) {
  // The handle is resolved again on each call and nothing is cached, so a part destroyed during
  // play is noticed at the next access. Callers should not keep the reference for longer than the
  // part is sure to live.
  if (T* found = part.Get()) return *found;
  throw Engine::Error("PlayerView on \"" + view.gameObject().name() + "\": the part \"" + field +
                      "\" is not set or is gone; set it in the character's template");
}

}  // namespace

Engine::Animator& PlayerView::Animator() const { return Part(*this, animator, "animator"); }
Player::PlayerAnimationHandler& PlayerView::PlayerAnimationHandler() const {
  return Part(*this, playerAnimationHandler, "playerAnimationHandler");
}
Engine::Transform& PlayerView::CameraTargetTransform() const {
  return Part(*this, cameraTargetTransform, "cameraTargetTransform");
}
Player::GroundChecker& PlayerView::GroundChecker() const { return Part(*this, groundChecker, "groundChecker"); }
Common::TriggerHandler& PlayerView::PTriggerHandler() const { return Part(*this, pTriggerHandler, "pTriggerHandler"); }
Common::TriggerHandler& PlayerView::STriggerHandler() const { return Part(*this, sTriggerHandler, "sTriggerHandler"); }
Engine::Rigidbody& PlayerView::PlayerRb() const { return Part(*this, playerRb, "playerRb"); }
Views::StickView& PlayerView::StickView() const { return Part(*this, stickView, "stickView"); }
Engine::Transform& PlayerView::HandTransform() const { return Part(*this, handTransform, "handTransform"); }
Engine::Transform& PlayerView::RightPalm() const { return Part(*this, rightPalm, "rightPalm"); }
Engine::Transform& PlayerView::StickTransform() const { return Part(*this, stickTransform, "stickTransform"); }

// The pivot has no accessor of its own; these two go to Part directly and work with its position.
Engine::Vector3 PlayerView::StickMovedPivotPos() const {
  return Part(*this, stickMovedPivot, "stickMovedPivot").position();
}
void PlayerView::SetStickMovedPivotPos(Engine::Vector3 position) {
  Part(*this, stickMovedPivot, "stickMovedPivot").SetPosition(position);
}
Engine::Vector3 PlayerView::StickPos() const { return StickTransform().position(); }
void PlayerView::SetStickPos(Engine::Vector3 position) { StickTransform().SetPosition(position); }
// Relative to the stick's parent, unlike StickPos, so the two differ as soon as the parent is
// moved away from the origin.
Engine::Vector3 PlayerView::StickLocPos() const { return StickTransform().localPosition(); }
void PlayerView::SetStickLocPos(Engine::Vector3 position) { StickTransform().SetLocalPosition(position); }
Engine::Vector3 PlayerView::StickScale() const { return StickTransform().localScale(); }
void PlayerView::SetStickScale(Engine::Vector3 scale) { StickTransform().SetLocalScale(scale); }
Engine::Vector3 PlayerView::PlayerRbVelocity() const { return PlayerRb().velocity(); }
void PlayerView::SetPlayerRbVelocity(Engine::Vector3 velocity) { PlayerRb().SetVelocity(velocity); }
// Both gravity helpers act on playerRb, the same body whose velocity the helpers above read and
// set.
bool PlayerView::StickGravity() const { return PlayerRb().useGravity(); }
void PlayerView::SetStickGravity(bool on) { PlayerRb().SetUseGravity(on); }

// Binds each handle to the name used for it in the data. Part's error messages repeat these names,
// so a renamed field has to be changed in both places.
void PlayerView::Describe(Engine::Fields<PlayerView>& f) {
  f.Field("animator", &PlayerView::animator)
      .Field("playerAnimationHandler", &PlayerView::playerAnimationHandler)
      .Field("cameraTargetTransform", &PlayerView::cameraTargetTransform)
      .Field("stickMovedPivot", &PlayerView::stickMovedPivot)
      .Field("groundChecker", &PlayerView::groundChecker)
      .Field("pTriggerHandler", &PlayerView::pTriggerHandler)
      .Field("sTriggerHandler", &PlayerView::sTriggerHandler)
      .Field("playerRb", &PlayerView::playerRb)
      .Field("stickTransform", &PlayerView::stickTransform)
      .Field("stickView", &PlayerView::stickView)
      .Field("handTransform", &PlayerView::handTransform)
      .Field("rightPalm", &PlayerView::rightPalm);
}

}  // namespace Game::Player::Views
