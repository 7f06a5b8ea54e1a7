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
/// Gives `shape` the dimensions `dims`, exactly as BuildShape would make it, when it is of the
/// class those dimensions need (same kind and axis); false, and `shape` untouched, otherwise.
bool ResizeShape(btCollisionShape& shape, const ShapeDims& dims);
/// The exact world box around the shape placed at `pose`.
Bounds WorldBounds(const ShapeDims& dims, const btTransform& pose);

}  // namespace Engine
