#include "engine/physics/detail/ContactIslandManager.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace Engine {

// The tags are given as Bullet gives them (an index for each simulated body, none for static
// and kinematic objects); only the unions differ.
void ContactIslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
  btCollisionObjectArray& objects = world->getCollisionObjectArray();
  int index = 0;
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* o = objects[i];
    if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
    o->setCompanionId(-1);
    o->setHitFraction(1.0f);
  }
  initUnionFind(index);
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    if (a->mergesSimulationIslands() && b->mergesSimulationIslands())
      getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
  }
}

}  // namespace Engine
