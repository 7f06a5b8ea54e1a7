#pragma once
#include "engine/physics/AxialCollider.h"

namespace Engine {

/// A capsule along `direction` (0 x, 1 y, 2 z); `height` is the total length, caps included
/// (never less than the diameter). The radius scales with the larger of the two other axes.
class CapsuleCollider final : public AxialCollider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                           Vector3 center = Vector3::zero)
      : AxialCollider(ColliderGeometry::Kind::Capsule, "capsule", radius, height, direction, center) {}
};

}  // namespace Engine
