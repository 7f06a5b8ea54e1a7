#pragma once
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace Engine {

/// What a Bullet object is, as broadphase group bits; each kind's mask says which kinds it can
/// meet. Pairs where neither side belongs to a rigid body are never tested (statics and static
/// triggers among themselves), nor kinematic solids against static or kinematic solids.
enum PhysicsCategory : int {
  kStaticSolid = 1,
  kStaticTrigger = 2,
  kDynamicBody = 4,
  kKinematicBody = 8,
  kBodyTrigger = 16,  // a trigger that belongs to a rigid body
};

int CategoryMask(int category);

/// The broadphase filter: category masks both ways, and nothing between two objects of one body
/// (Bullet objects carry their body's serial in user index 2).
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace Engine
