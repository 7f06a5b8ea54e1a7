#pragma once
#include <functional>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Game::Player::Views {

/// The stick's root component: its bones, its collider and its animator ("shake"). The bones
/// are designer-placed: the first bone is the far end that is planted on the ground in a
/// vault, the hand bone is where the character holds it.
class StickView final : public Engine::Component {
 public:
  Engine::Transform& FirstBoneTransform() const;
  Engine::Transform& LastBoneTransform() const;
  Engine::Transform& HandBoneTransform() const;
  Engine::Transform& HandBoneMirroredTransform() const;
  /// The stick's collider: its bounds give the stick's world extent along x.
  Engine::Collider& Collider() const;

  /// Fires the trigger "shake" on the stick's animator (nothing without one).
  void Shake();
  /// Gives the stick view's object a rigid body of its own, so that the stick falls away from
  /// the hands; a stick that has one already keeps it. Returns that body.
  Engine::Rigidbody& GiveOwnBody();

  /// One rotation step, at once: turns the stick view by `resAngle` degrees about the world x
  /// axis through `point`, then, when `player` is given, puts it at the hand bone moved by
  /// (-playerOffsetX, -playerOffsetY, 0).
  void RotateAround(float resAngle, Engine::Transform& point, Engine::Transform* player, float playerOffsetX,
                    float playerOffsetY);
  /// The same rotation spread over `duration` seconds of game time, a share each frame (the
  /// first at once, about `point`'s position of that frame), then `callback` (may be empty).
  /// The total is `resAngle` plus at most one frame's share. Stops silently if the stick view
  /// is destroyed or `point` is gone.
  void RotateAround(float resAngle, float duration, Engine::Transform& point, Engine::Transform* player,
                    std::function<void()> callback, float playerOffsetX, float playerOffsetY);

  /// Designer fields: "animator", "firstBoneTransform", "lastBoneTransform",
  /// "handBoneTransform", "handBoneMirroredTransform", "collider".
  static void Describe(Engine::Fields<StickView>& f);

  // Designer fields.
  Engine::Handle<Engine::Animator> animator;
  Engine::Handle<Engine::Transform> firstBoneTransform;
  Engine::Handle<Engine::Transform> lastBoneTransform;
  Engine::Handle<Engine::Transform> handBoneTransform;
  Engine::Handle<Engine::Transform> handBoneMirroredTransform;
  Engine::Handle<Engine::Collider> collider;

 protected:
  void Update() override;

 private:
  struct Rotation {
    float resAngle;
    float duration;
    float elapsed;
    Engine::Handle<Engine::Transform> point;
    Engine::Handle<Engine::Transform> player;
    bool hasPlayer;
    std::function<void()> callback;
    float playerOffsetX;
    float playerOffsetY;
    long startFrame;
  };
  /// One frame of a spread rotation; false when it has ended.
  bool Step(Rotation& rotation);

  std::vector<Rotation> rotations_;  // spread rotations still running
  std::vector<Rotation> running_;    // Update's working list, empty between frames
};

}  // namespace Game::Player::Views
