/*
 * Lets Bullet's hashed cache do each add and remove, then compares the pair count before and after
 * to learn whether the cache really changed, and edits the two proxies' partner lists if it did.
 * PairsAround reads those lists and looks the pairs up by hash, so a list must match the cache
 * exactly.
 */
#include "engine/physics/detail/ContactPairCache.h"

#include <algorithm>
#include <functional>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/Assert.h"

namespace Engine {

btBroadphasePair* ContactPairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  const int before = getNumOverlappingPairs();
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
  if (getNumOverlappingPairs() > before) {  // a new pair, not one Bullet already had
    partners_[a].push_back(b);
    partners_[b].push_back(a);
  }
  return pair;
}

void* ContactPairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
  const int before = getNumOverlappingPairs();
  void* info = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
  // Removing a pair the cache does not hold leaves the count as it was, and the lists stay
  // untouched.
  if (getNumOverlappingPairs() < before) {
    Forget(a, b);
    Forget(b, a);
  }
  return info;
}

// The last partner fills the hole, so a list has no lasting order; PairsAround sorts what it
// gathers.
void ContactPairCache::Forget(btBroadphaseProxy* of, btBroadphaseProxy* partner) {
  std::vector<btBroadphaseProxy*>* found = partners_.Find(of);
  if (!found) return;
  std::vector<btBroadphaseProxy*>& list = *found;
  auto at = std::find(list.begin(), list.end(), partner);
  if (at == list.end()) return;
  *at = list.back();
  list.pop_back();
}

// The pairs live in one array, so their addresses give their order in it.
void ContactPairCache::PairsAround(const std::vector<btCollisionObject*>& objects, std::vector<btBroadphasePair*>& out) {
  out.clear();
  for (btCollisionObject* o : objects) {
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    const std::vector<btBroadphaseProxy*>* partners = proxy ? partners_.Find(proxy) : nullptr;
    if (!partners) continue;
    for (btBroadphaseProxy* partner : *partners) {
      btBroadphasePair* pair = findPair(proxy, partner);
      STICKSTRIDE_ASSERT(pair, "a proxy's partner has no pair with it in Bullet's cache");
      out.push_back(pair);
    }
  }
  // A pair with both sides in `objects` was gathered twice; sorting puts the two equal addresses
  // side by side for unique to drop one.
  std::sort(out.begin(), out.end(), std::less<btBroadphasePair*>());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace Engine
