/*
 * Holds a cylinder's radius, length and axis, reports a change after each setter, and builds the
 * ColliderGeometry from the current values.
 */
#include "engine/physics/CylinderCollider.h"

#include <string>

#include "engine/core/Error.h"

namespace Engine {
namespace {
// Lets 0, 1 and 2 through unchanged and throws for anything else, which in the constructor means
// that no collider comes into being.
int CheckedDirection(int direction) {
  if (direction < 0 || direction > 2)
    throw Error("A cylinder collider's direction is 0 (x), 1 (y) or 2 (z), not " + std::to_string(direction));
  return direction;
}
}  // namespace

CylinderCollider::CylinderCollider(float radius, float height, int direction, Vector3 center)
    : Collider(center), radius_(radius), height_(height), direction_(CheckedDirection(direction)) {}

void CylinderCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CylinderCollider::SetDirection(int direction) {
  direction_ = CheckedDirection(direction);
  ShapeChanged();
}

ColliderGeometry CylinderCollider::geometry() const {
  ColliderGeometry g;
  // The kind tells a reader which fields count: size is a box field and just keeps its default
  // here.
  g.kind = ColliderGeometry::Kind::Cylinder;
  g.center = center();
  g.radius = radius_;
  g.height = height_;
  g.direction = direction_;
  return g;
}

}  // namespace Engine
