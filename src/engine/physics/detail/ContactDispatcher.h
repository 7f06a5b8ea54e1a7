#pragma once
#include <functional>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics/detail/ListsByKey.h"

namespace Engine {

/// Bullet's dispatcher, keeping for every object in the world the manifolds it is in, and
/// writing down which object pairs may have begun or stopped touching: pairs a step's
/// narrowphase processed (one side awake), and pairs that gained or lost a manifold. Contact events and islands
/// then look only at those pairs and at the manifolds around awake bodies, never at every
/// manifold of a scene full of resting coins.
///
/// Manifolds of objects outside the world (a query's probe) are neither kept nor written down.
/// An object's list stays, empty or not, until the object leaves the world (ObjectLeft): pairs
/// that part and meet again step after step then reuse its storage.
class ContactDispatcher final : public btCollisionDispatcher {
 public:
  /// Two objects in the order of their addresses: a key, never an order to report in.
  using ObjectPair = std::pair<const btCollisionObject*, const btCollisionObject*>;

  explicit ContactDispatcher(btCollisionConfiguration* configuration);

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;
  /// The narrowphase over `pairs` (in Bullet's pair order), with Bullet's near callback.
  void DispatchPairs(const std::vector<btBroadphasePair*>& pairs, const btDispatcherInfo& info);
  /// Bullet's; during the narrowphase, a pair it lets through (one side awake) is written down.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
  void releaseManifold(btPersistentManifold* manifold) override;

  /// The manifolds `o` is in, in no particular order (none for an object out of the world).
  const std::vector<btPersistentManifold*>& ManifoldsOf(const btCollisionObject* o) const;
  /// `o` has entered the world: its list is made now, with room for a few manifolds, rather
  /// than when it first touches something in the middle of a level.
  void ObjectEntered(const btCollisionObject* o) { manifolds_.Add(o); }
  /// `o` has left the world (all its manifolds released): its list goes.
  void ObjectLeft(const btCollisionObject* o) { manifolds_.Remove(o); }
  /// Pairs touched since the caller last cleared the list (repeats possible; the objects may be
  /// gone, so compare the pointers, never follow them).
  std::vector<ObjectPair>& ChangedPairs() { return changed_; }

  static ObjectPair PairOf(const btCollisionObject* a, const btCollisionObject* b) {
    return std::less<const btCollisionObject*>()(a, b) ? ObjectPair{a, b} : ObjectPair{b, a};
  }

 private:
  void Forget(const btCollisionObject* o, btPersistentManifold* manifold);

  ListsByKey<const btCollisionObject*, btPersistentManifold*> manifolds_;
  std::vector<ObjectPair> changed_;
  bool dispatching_ = false;  // inside the narrowphase
};

}  // namespace Engine
