/*
 * Filters broadphase pairs in two stages: category masks first, then the owning body's serial. A
 * pair must pass both.
 */
#include "engine/physics/detail/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace Engine {

int CategoryMask(int category) {
  constexpr int all = kStaticSolid | kStaticTrigger | kDynamicBody | kKinematicBody | kBodyTrigger;
  switch (category) {
    case kStaticSolid: return kDynamicBody | kBodyTrigger;
    case kStaticTrigger: return kDynamicBody | kKinematicBody | kBodyTrigger;
    case kKinematicBody: return kDynamicBody | kStaticTrigger | kBodyTrigger;
    default: return all;
  }
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Both directions must agree: a kinematic body (8) against a static solid, whose mask is 4 | 16
  // = 20, gives 8 & 20 = 0 and is refused.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  // Serial 0 is exempt from the same-owner test, so two objects that both carry 0 can still meet.
  int ownerA = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
  int ownerB = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
  return ownerA == 0 || ownerA != ownerB;
}

}  // namespace Engine
