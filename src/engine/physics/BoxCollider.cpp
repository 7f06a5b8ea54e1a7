/*
 * Stores a box's full size, reports each change of it, and packs it with the inherited center into
 * a ColliderGeometry.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

ColliderGeometry BoxCollider::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Box;
  g.center = center();
  g.size = size_;
  return g;
}

}  // namespace Engine
