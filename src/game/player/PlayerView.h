#pragma once
#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace Engine
namespace Game::Common {
class TriggerHandler;
}
namespace Game::Player {
class GroundChecker;
class PlayerAnimationHandler;
}  // namespace Game::Player

namespace Game::Player::Views {

class StickView;

/// The component on the root of the character's template: it names the parts that the
/// controllers and behaviours work with and holds no logic. Every part is a designer field;
/// reading a part that the template left empty (or that is gone) raises an Engine::Error that
/// names the field.
///
/// The stick: the stick view's root hangs in the hand; below it the stick body transform
/// (`stickTransform`) whose local x scale is the stick's length in world units (its mesh and box
/// collider are one unit long along x, centred), whose world x is the stick's centre and whose
/// local position is its offset from the middle of the hands.
class PlayerView final : public Engine::Component {
 public:
  Engine::Animator& Animator() const;
  Player::PlayerAnimationHandler& PlayerAnimationHandler() const;
  /// The point the camera follows while running.
  Engine::Transform& CameraTargetTransform() const;
  Player::GroundChecker& GroundChecker() const;
  /// Receiver of level-object reports on the body's collider object.
  Common::TriggerHandler& PTriggerHandler() const;
  /// Receiver of level-object reports on the stick's collider object.
  Common::TriggerHandler& STriggerHandler() const;
  /// The character's body; the stick's collider belongs to it while the stick is held.
  Engine::Rigidbody& PlayerRb() const;
  Views::StickView& StickView() const;
  /// The stick view's parent while the character runs normally.
  Engine::Transform& HandTransform() const;
  /// The stick view's parent while the character runs in a vault stretch.
  Engine::Transform& RightPalm() const;
  /// The stick body (x scale = length).
  Engine::Transform& StickTransform() const;
  /// False once the stick view was destroyed (it may outlive the character after a vault).
  bool HasStickView() const { return static_cast<bool>(stickView); }

  /// World position of the fixed point from which walls are measured sideways.
  Engine::Vector3 StickMovedPivotPos() const;
  void SetStickMovedPivotPos(Engine::Vector3 position);
  /// The stick body's world position.
  Engine::Vector3 StickPos() const;
  void SetStickPos(Engine::Vector3 position);
  /// The stick body's local position: its offset from the middle of the hands.
  Engine::Vector3 StickLocPos() const;
  void SetStickLocPos(Engine::Vector3 position);
  /// The stick body's local scale; x is the stick's length.
  Engine::Vector3 StickScale() const;
  void SetStickScale(Engine::Vector3 scale);
  /// The character body's velocity.
  Engine::Vector3 PlayerRbVelocity() const;
  void SetPlayerRbVelocity(Engine::Vector3 velocity);
  /// Whether gravity acts on the character's body (not on the stick).
  bool StickGravity() const;
  void SetStickGravity(bool on);

  /// Designer fields, in this order: "animator", "playerAnimationHandler",
  /// "cameraTargetTransform", "stickMovedPivot", "groundChecker", "pTriggerHandler",
  /// "sTriggerHandler", "playerRb", "stickTransform", "stickView", "handTransform", "rightPalm".
  static void Describe(Engine::Fields<PlayerView>& f);

  // Designer fields.
  Engine::Handle<Engine::Animator> animator;
  Engine::Handle<Player::PlayerAnimationHandler> playerAnimationHandler;
  Engine::Handle<Engine::Transform> cameraTargetTransform;
  Engine::Handle<Engine::Transform> stickMovedPivot;
  Engine::Handle<Player::GroundChecker> groundChecker;
  Engine::Handle<Common::TriggerHandler> pTriggerHandler;
  Engine::Handle<Common::TriggerHandler> sTriggerHandler;
  Engine::Handle<Engine::Rigidbody> playerRb;
  Engine::Handle<Engine::Transform> stickTransform;
  Engine::Handle<Views::StickView> stickView;
  Engine::Handle<Engine::Transform> handTransform;
  Engine::Handle<Engine::Transform> rightPalm;
};

}  // namespace Game::Player::Views
