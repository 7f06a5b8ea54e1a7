/*
 * Keeps a list of manifolds per object beside Bullet's own array, and a log of object pairs whose
 * contact may have changed. Both narrowphase entry points raise dispatching_ around their walk, so
 * needsCollision, reached through the near callback, logs the pairs it lets through. Creating or
 * releasing a listed manifold logs its pair whether or not that flag is up. Nothing here clears
 * the log.
 */
#include "engine/physics/detail/ContactDispatcher.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace Engine {
namespace {

bool InWorld(const btCollisionObject* o) { return o && o->getWorldArrayIndex() >= 0; }

// Lets ManifoldsOf return a reference even for an object that has no list.
const std::vector<btPersistentManifold*> kNone;

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {}

void ContactDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
  dispatching_ = true;
  btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
  dispatching_ = false;
}

void ContactDispatcher::DispatchPairs(const std::vector<btBroadphasePair*>& pairs, const btDispatcherInfo& info) {
  dispatching_ = true;
  for (btBroadphasePair* pair : pairs) (*getNearCallback())(*pair, *this, info);
  dispatching_ = false;
}

// Bullet's near callback asks this of every pair, and processes the pair when it says yes.
bool ContactDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const bool needs = btCollisionDispatcher::needsCollision(a, b);
  // Asked outside the narrowphase, the answer is the same but nothing is logged.
  if (needs && dispatching_) changed_.push_back(PairOf(a, b));
  return needs;
}

btPersistentManifold* ContactDispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
  btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
  // An object outside the world has index -1; its manifold is still returned, just not listed.
  if (InWorld(a) && InWorld(b)) {
    manifolds_[a].push_back(manifold);
    manifolds_[b].push_back(manifold);
    changed_.push_back(PairOf(a, b));
  }
  return manifold;
}

// The objects are still in the world here: Bullet drops an object's pairs before the object.
void ContactDispatcher::releaseManifold(btPersistentManifold* manifold) {
  const btCollisionObject* a = manifold->getBody0();
  const btCollisionObject* b = manifold->getBody1();
  const std::vector<btPersistentManifold*>* list = manifolds_.Find(a);
  // Both lists gain a manifold together, so finding it in a's is enough; one never listed is
  // released without a log entry.
  if (list && std::find(list->rbegin(), list->rend(), manifold) != list->rend()) {
    Forget(a, manifold);
    Forget(b, manifold);
    changed_.push_back(PairOf(a, b));
  }
  // Comes last because it destroys the manifold, whose address and bodies are needed above.
  btCollisionDispatcher::releaseManifold(manifold);
}

// Newer manifolds sit at the back, and they are the ones that come and go.
void ContactDispatcher::Forget(const btCollisionObject* o, btPersistentManifold* manifold) {
  std::vector<btPersistentManifold*>* found = manifolds_.Find(o);
  if (!found) return;
  std::vector<btPersistentManifold*>& list = *found;
  auto at = std::find(list.rbegin(), list.rend(), manifold);
  if (at == list.rend()) return;
  *at = list.back();
  // The last entry has filled the gap: removing m2 from m1, m2, m3, m4 leaves m1, m4, m3.
  list.pop_back();
}

const std::vector<btPersistentManifold*>& ContactDispatcher::ManifoldsOf(const btCollisionObject* o) const {
  const std::vector<btPersistentManifold*>* list = manifolds_.Find(o);
  return list ? *list : kNone;
}

}  // namespace Engine
