#pragma once
#include <array>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/detail/ShapeDims.h"

namespace Engine {

struct ColliderState;

/// What the overlap queries keep from one call to the next: one probe shape per kind, rebuilt
/// only when its size changes, and the list the hits are gathered in. A query made every frame
/// (the ground check) then allocates nothing once the list has grown to its largest.
class QueryProbe {
 public:
  QueryProbe() { found_.reserve(16); }  // more hits than a ground probe or a stick's box finds
  /// A shape of these dimensions, valid until the next call.
  btCollisionShape& Shape(const ShapeDims& dims);
  /// The hit list of the last query (OverlapCallback empties it first).
  std::vector<ColliderState*>& Found() { return found_; }

 private:
  struct Cached {
    ShapeDims dims;
    std::unique_ptr<btCollisionShape> shape;
  };
  std::array<Cached, 4> shapes_;  // by ColliderGeometry::Kind
  std::vector<ColliderState*> found_;
};

}  // namespace Engine
