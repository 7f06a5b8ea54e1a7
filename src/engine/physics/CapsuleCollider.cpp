/*
 * Holds a capsule's radius, total height and axis, reports a change after each setter, and builds
 * the ColliderGeometry from the current values.
 */
#include "engine/physics/CapsuleCollider.h"

#include <string>

#include "engine/core/Error.h"

namespace Engine {
namespace {
// Returns the axis unchanged so that it can sit in an initializer list; -1 or 3 throws, and the
// collider is then never constructed.
int CheckedDirection(int direction) {
  if (direction < 0 || direction > 2)
    throw Error("A capsule collider's direction is 0 (x), 1 (y) or 2 (z), not " + std::to_string(direction));
  return direction;
}
}  // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, Vector3 center)
    : Collider(center), radius_(radius), height_(height), direction_(CheckedDirection(direction)) {}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // The check runs first, so a refused axis leaves direction_ as it was.
  direction_ = CheckedDirection(direction);
  ShapeChanged();
}

ColliderGeometry CapsuleCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Capsule;
  g.center = center();
  g.radius = radius_;
  g.height = height_;
  g.direction = direction_;
  return g;
}

}  // namespace Engine
