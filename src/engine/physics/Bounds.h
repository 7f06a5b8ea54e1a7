#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

/// An axis-aligned box in world space, given by its two corners.
struct Bounds {
  Vector3 min;
  Vector3 max;

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return size() * 0.5f; }
  /// Inside or on the surface.
  bool Contains(Vector3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
};

}  // namespace Engine
