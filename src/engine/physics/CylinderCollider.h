#pragma once
#include "engine/physics/AxialCollider.h"

namespace Engine {

/// A cylinder along `direction` (0 x, 1 y, 2 z), `height` long; the radius scales with the
/// larger of the two other axes. The loose coins are flat vertical cylinders.
class CylinderCollider final : public AxialCollider {
 public:
  explicit CylinderCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                            Vector3 center = Vector3::zero)
      : AxialCollider(ColliderGeometry::Kind::Cylinder, "cylinder", radius, height, direction, center) {}
};

}  // namespace Engine
