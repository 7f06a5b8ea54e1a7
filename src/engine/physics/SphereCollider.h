#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere; a non-uniform scale takes the largest axis.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vector3 center = Vector3::zero) : Collider(center), radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);
  ColliderGeometry geometry() const override;

 private:
  float radius_;
};

}  // namespace Engine
