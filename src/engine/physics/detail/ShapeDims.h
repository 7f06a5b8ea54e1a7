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
/// The same for a static solid: a box longer than kStaticSegment on some axis is built as a
/// compound of segments no longer than that, each reaching kSegmentOverlap into its
/// neighbours, so contacts near its far end are as exact as near its middle, and a body over a
/// seam always touches some segment inside its face.
std::unique_ptr<btCollisionShape> BuildStaticShape(const ShapeDims& dims);
/// The longest segment. Bullet's contacts in single precision are exact up to about 100 m
/// from a box's centre: a coin 95 m from the centre of a 200 m box sleeps at the same step as
/// on a 20 m box, and only from 100 m out does it settle later (300 m out it wobbles five times
/// as long). Boxes up to 100 m, every level's floor among them, stay whole.
inline constexpr float kStaticSegment = 100.0f;
/// How far each segment reaches past a seam into its neighbour (on the split axes only, so
/// the faces of the whole box stay where they are).
inline constexpr float kSegmentOverlap = 0.5f;
/// The exact world box around the shape placed at `pose`.
Bounds WorldBounds(const ShapeDims& dims, const btTransform& pose);

}  // namespace Engine
