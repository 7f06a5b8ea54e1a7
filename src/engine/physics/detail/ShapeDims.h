#pragma once
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace Engine {

/// A collider's shape in world units: its geometry with the object's scale applied. Two equal
/// dimension sets build the same Bullet shape, so a change is found by comparing them.
struct ShapeDims {
  ColliderGeometry::Kind kind = ColliderGeometry::Kind::Box;
  int axis = 1;
  Vector3 half;            // box
  float radius = 0.0f;     // sphere, capsule, cylinder
  float halfHeight = 0.0f; // capsule (caps included) and cylinder, along `axis`

  bool operator==(const ShapeDims&) const = default;
};

/// `geometry` scaled by `scale` (signs ignored).
ShapeDims MeasureShape(const ColliderGeometry& geometry, Vector3 scale);
/// A new Bullet shape of those dimensions, centred on its origin.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDims& dims);
/// The same for a static solid: a box longer than kStaticSegment on some axis is built as a
/// compound of equal segments, so contacts near its far end are as exact as near its middle.
std::unique_ptr<btCollisionShape> BuildStaticShape(const ShapeDims& dims);
/// The longest segment. Bullet's contacts in single precision stay exact up to about 100 m
/// from a box's centre (a coin settles as fast there as on a 20 m box; 300 m out it wobbles
/// for five times as long), so 50 m keeps every contact well inside that and leaves boxes of
/// ordinary size whole.
inline constexpr float kStaticSegment = 50.0f;
/// The exact world box around the shape placed at `pose`.
Bounds WorldBounds(const ShapeDims& dims, const btTransform& pose);

}  // namespace Engine
