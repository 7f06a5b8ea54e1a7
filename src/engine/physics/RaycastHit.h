#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

/// Where a ray met a collider. The pointers are valid while the collider lives; keep a
/// Handle<Collider> to hold on to it across frames.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;  // the surface normal at the point, unit length, facing the ray
  float distance = 0.0f;  // from the ray's origin to the point
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
};

}  // namespace Engine
