/*
 * Turns what Bullet reports during overlap and ray queries into the engine's colliders. Each
 * callback first refuses whole objects through MayHold, then maps a reported contact or hit to one
 * collider and asks Accepts again, because a body let through for one part may also hold parts the
 * filter refuses.
 */
#include "engine/physics/detail/QueryCallbacks.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/ObjectLink.h"
#include "engine/scene/GameObject.h"

namespace Engine {

bool QueryFilter::Accepts(const ColliderState& c) const {
  return (triggers || !c.trigger) && mask.Contains(c.collider->gameObject().layer());
}

// A body none of whose parts could be reported is skipped whole: Bullet then builds no compound
// algorithm for it (the character's own body under its ground probe, every frame).
bool QueryFilter::MayHold(const btCollisionObject& o) const {
  if (o.getUserIndex() == kLinkCollider) return Accepts(*static_cast<const ColliderState*>(o.getUserPointer()));
  if (o.getUserIndex() != kLinkBody) return false;
  const auto& parts = static_cast<const BodyState*>(o.getUserPointer())->solids;
  return std::any_of(parts.begin(), parts.end(), [this](const ColliderState* c) { return Accepts(*c); });
}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
  return filter_.MayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                          const btCollisionObjectWrapper* b, int, int) {
  // Bullet also reports points of shapes that are near but still apart; those have a positive
  // distance.
  if (cp.getDistance() > 0.0f) return 0.0f;
  // The probe can arrive on either side, so the other object is found by address.
  const btCollisionObjectWrapper* other = a->getCollisionObject() == &probe_ ? b : a;
  ColliderState* c = PartWithShape(other->getCollisionObject(), other->getCollisionShape());
  // One collider can yield several contact points, hence the search before adding.
  if (c && filter_.Accepts(*c) && std::find(found_.begin(), found_.end(), c) == found_.end()) found_.push_back(c);
  return 0.0f;
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
  return filter_.MayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  ColliderState* c = PartAt(result.m_collisionObject, child);
  // Returning the unchanged fraction leaves the ray unclipped: with a refused trigger at 0.3 and
  // nothing hit yet, it stays 1, so a wall at 0.6 is still found.
  if (!c || !filter_.Accepts(*c)) return m_closestHitFraction;  // look through it
  hit_ = c;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace Engine
