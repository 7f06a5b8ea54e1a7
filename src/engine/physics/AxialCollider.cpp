/*
 * Keeps the radius, height and axis of a collider laid along one axis: setters store the new value
 * before they report the change, and geometry() packs the current values for the physics world.
 */
#include "engine/physics/AxialCollider.h"

#include <string>

#include "engine/core/Error.h"

namespace Engine {

AxialCollider::AxialCollider(ColliderGeometry::Kind kind, const char* what, float radius, float height, int direction,
                             Vector3 center)
    : Collider(center), kind_(kind), what_(what), radius_(radius), height_(height), direction_(CheckedDirection(direction)) {}

// The error text reads what_, so what_ has to be initialized before direction_, whose initializer
// calls this.
int AxialCollider::CheckedDirection(int direction) const {
  if (direction < 0 || direction > 2)
    throw Error(std::string("A ") + what_ + " collider's direction is 0 (x), 1 (y) or 2 (z), not " +
                std::to_string(direction));
  return direction;
}

void AxialCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void AxialCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void AxialCollider::SetDirection(int direction) {
  // A bad axis throws before the assignment, so the old direction stays and no change is reported.
  direction_ = CheckedDirection(direction);
  ShapeChanged();
}

ColliderGeometry AxialCollider::geometry() const {
  ColliderGeometry g;
  g.kind = kind_;
  g.center = center();
  g.radius = radius_;
  g.height = height_;
  g.direction = direction_;
  return g;
}

}  // namespace Engine
