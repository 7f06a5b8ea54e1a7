/*
 * Supplies the sphere's unscaled radius and centre; BulletScene::Measure combines them with the
 * Transform's scale.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderGeometry SphereCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Sphere;
  g.center = center();
  g.radius = radius_;
  return g;
}

}  // namespace Engine
