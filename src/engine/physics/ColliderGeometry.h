#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

/// The shape of a collider in its object's own space, before the object's scale.
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule, Cylinder };
  Kind kind = Kind::Box;
  Vector3 center;                 // offset from the object's origin
  Vector3 size = Vector3::one;    // box: full size along x, y, z
  float radius = 0.5f;            // sphere, capsule, cylinder
  float height = 2.0f;            // capsule (total, caps included) and cylinder: along `direction`
  int direction = 1;              // capsule and cylinder axis: 0 x, 1 y, 2 z
};

}  // namespace Engine
