#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A cylinder along `direction` (0 x, 1 y, 2 z), `height` long; the radius scales with the
/// larger of the two other axes. The loose coins are flat vertical cylinders.
class CylinderCollider final : public Collider {
 public:
  explicit CylinderCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                            Vector3 center = Vector3::zero);

  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(int direction);
  ColliderGeometry geometry() const override;

 private:
  float radius_;
  float height_;
  int direction_;
};

}  // namespace Engine
