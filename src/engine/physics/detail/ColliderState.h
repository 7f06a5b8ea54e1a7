#pragma once
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/detail/ShapeDims.h"

namespace Engine {

class Collider;
class Transform;
struct BodyState;

/// The Bullet side of one collider that is on.
///
/// A solid collider of a body is a part of the body's shape (a child of its compound, or the
/// body's shape itself). Every other collider has a collision object of its own: a static solid
/// or trigger, or a trigger that follows its body (Bullet cannot make one child of a compound
/// pass-through).
struct ColliderState {
  Collider* collider = nullptr;
  Transform* transform = nullptr;  // the collider's, cached
  std::uint32_t id = 0;       // fresh on every registration; contact pairs are keyed by it
  std::uint64_t order = 0;    // registration order among colliders and bodies
  BodyState* owner = nullptr; // the body it belongs to, or null: static
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object, when it has one
  ShapeDims dims;             // what `shape` was built from
  btTransform pose = btTransform::getIdentity();  // relative to the owner's body, else world
  PhysicsMaterial material;   // as applied
  bool trigger = false;       // as built
  std::uint64_t version = 0;  // the collider Transform's version at the last sync
  bool dirty = false;         // a property changed since the last sync
  bool inWorld = false;       // own object added to the Bullet world
  // A part's shape resized in place / its pose moved since its body's shape was last built.
  bool resized = false;
  bool moved = false;
  bool syncQueued = false;  // on BulletScene's list of colliders to look at in the next sync

  bool isPart() const { return owner && !trigger; }
};

}  // namespace Engine
