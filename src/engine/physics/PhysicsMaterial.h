#pragma once

namespace Engine {

/// Surface of one collider. Where two colliders touch, the pair's friction is the product of
/// their frictions and its bounciness the product of their restitutions (Bullet's own rule), so
/// a frictionless collider slides on anything and restitution 0 on either side never bounces.
struct PhysicsMaterial {
  float friction = 0.6f;
  float restitution = 0.0f;

  bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace Engine
