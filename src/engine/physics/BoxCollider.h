#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A box, `size` across in the object's space (scaled by the object's scale).
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vector3 size = Vector3::one, Vector3 center = Vector3::zero) : Collider(center), size_(size) {}

  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);
  ColliderGeometry geometry() const override;

 private:
  Vector3 size_;
};

}  // namespace Engine
