#pragma once
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/LayerMask.h"

namespace Engine {

struct ColliderState;

/// What a query accepts: colliders on the mask's layers, triggers only when asked.
struct QueryFilter {
  LayerMask mask;
  bool triggers = true;

  bool Accepts(const ColliderState& c) const;
  bool MayHold(const btCollisionObject& o) const;  // before looking at its parts: a body only
                                                   // when one of its solid parts is accepted
};

/// Collects each collider that really overlaps the query object (distance <= 0), once, in the
/// order Bullet finds them, into a list the caller keeps (emptied first).
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const btCollisionObject& probe, QueryFilter filter, std::vector<ColliderState*>& found)
      : probe_(probe), filter_(filter), found_(found) {
    found_.clear();
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                           const btCollisionObjectWrapper* b, int partB, int indexB) override;

 private:
  const btCollisionObject& probe_;
  QueryFilter filter_;
  std::vector<ColliderState*>& found_;
};

/// The nearest accepted collider along a ray; colliders the filter refuses are looked through.
class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const btVector3& from, const btVector3& to, QueryFilter filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;
  ColliderState* hitCollider() const { return hit_; }

 private:
  QueryFilter filter_;
  ColliderState* hit_ = nullptr;
};

}  // namespace Engine
