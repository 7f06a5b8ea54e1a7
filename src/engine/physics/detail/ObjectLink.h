#pragma once
// How a Bullet collision object leads back to the engine: user index 1 names what the user
// pointer is, user index 2 the owning body's serial (PairFilter), user index 3 the body's
// sweep mode (CcdDynamicsWorld).
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"

namespace Engine {

enum ObjectLinkKind : int { kLinkNone = 0, kLinkCollider = 1, kLinkBody = 2 };

inline void LinkObject(btCollisionObject& o, ColliderState& c, int ownerSerial) {
  o.setUserIndex(kLinkCollider);
  o.setUserPointer(&c);
  o.setUserIndex2(ownerSerial);
}

inline void LinkObject(btCollisionObject& o, BodyState& b) {
  o.setUserIndex(kLinkBody);
  o.setUserPointer(&b);
  o.setUserIndex2(b.serial);
}

/// The collider behind a Bullet object, given the compound child index Bullet reports for it
/// (ignored unless the object is a body with a compound shape); null when there is none.
inline ColliderState* PartAt(const btCollisionObject* o, int childIndex) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kLinkCollider) return static_cast<ColliderState*>(o->getUserPointer());
  if (o->getUserIndex() != kLinkBody) return nullptr;
  const auto* b = static_cast<const BodyState*>(o->getUserPointer());
  if (b->body->getCollisionShape() != b->compound.get()) return b->solids.empty() ? nullptr : b->solids.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return nullptr;
  return b->solids[static_cast<std::size_t>(childIndex)];
}

/// The collider whose shape is `shape` on object `o` (queries get the child's shape).
inline ColliderState* PartWithShape(const btCollisionObject* o, const btCollisionShape* shape) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kLinkCollider) return static_cast<ColliderState*>(o->getUserPointer());
  if (o->getUserIndex() != kLinkBody) return nullptr;
  const auto* b = static_cast<const BodyState*>(o->getUserPointer());
  for (ColliderState* part : b->solids)
    if (part->shape.get() == shape) return part;
  return nullptr;
}

}  // namespace Engine
