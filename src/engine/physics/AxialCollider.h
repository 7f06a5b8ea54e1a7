#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// The shared part of the round colliders laid along one axis (capsules and cylinders): a radius,
/// a length and the axis, `direction` 0 x, 1 y or 2 z. The radius scales with the larger of the
/// two other axes of the object's scale.
class AxialCollider : public Collider {
 public:
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  /// Raises an Error for anything but 0, 1 or 2.
  void SetDirection(int direction);
  ColliderGeometry geometry() const override;

 protected:
  AxialCollider(ColliderGeometry::Kind kind, const char* what, float radius, float height, int direction,
                Vector3 center);

 private:
  int CheckedDirection(int direction) const;

  ColliderGeometry::Kind kind_;
  const char* what_;  // "capsule" or "cylinder", for error texts
  float radius_;
  float height_;
  int direction_;
};

}  // namespace Engine
