#pragma once
#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Transform;
}

namespace Game::Player {

/// Keeps its object on a circle around a target, in the target's y-z plane, after all frame
/// updates, with no rotation of its own. Does nothing without a target.
class PlayerFollower final : public Engine::Component {
 public:
  /// The point at `ang` degrees on the circle of `radius` about `center`:
  /// (cx, cy + sin(ang) * radius, cz + cos(ang) * radius).
  static Engine::Vector3 CirclePosition(Engine::Vector3 center, float radius, float ang);

  /// Designer fields: "target", "radius", "angle".
  static void Describe(Engine::Fields<PlayerFollower>& f);

  // Designer fields.
  Engine::Handle<Engine::Transform> target;
  float radius = 0.0f;
  float angle = 0.0f;  // degrees

 protected:
  void LateUpdate() override;
};

}  // namespace Game::Player
