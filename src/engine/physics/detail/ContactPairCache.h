#pragma once
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/detail/ListsByKey.h"

class btCollisionObject;

namespace Engine {

/// Bullet's hashed pair cache, keeping for every broadphase proxy the proxies it is paired
/// with, so that the narrowphase can visit the pairs around the awake objects instead of every
/// pair of a scene full of resting coins (Bullet's own walk visits them all, only to find both
/// sides asleep). A proxy's list stays, empty or not, until the proxy goes (ProxyGone), so
/// pairs that part and meet again reuse its storage.
class ContactPairCache final : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;

  /// The pairs that have one of `objects` on a side, each once, in the order of Bullet's pair
  /// array (the order its own walk visits them in), into `out` (emptied first).
  void PairsAround(const std::vector<btCollisionObject*>& objects, std::vector<btBroadphasePair*>& out);
  /// `proxy` was made: its list is made now, with room for a few partners (see ContactDispatcher).
  void ProxyCame(const btBroadphaseProxy* proxy) { partners_.Add(proxy); }
  /// `proxy` was destroyed (its pairs removed first): its list goes.
  void ProxyGone(const btBroadphaseProxy* proxy) { partners_.Remove(proxy); }

 private:
  void Forget(btBroadphaseProxy* of, btBroadphaseProxy* partner);

  ListsByKey<const btBroadphaseProxy*, btBroadphaseProxy*> partners_;
};

}  // namespace Engine
