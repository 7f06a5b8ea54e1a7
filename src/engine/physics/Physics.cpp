/*
 * Forwards static calls to the PhysicsWorld of whichever runtime is current at that moment, and
 * keeps no state of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Runtime.h"

namespace Engine {

// Looked up again on each call rather than cached, so after a switch of runtimes the next query
// goes to the new one's world.
PhysicsWorld& Physics::World() { return Runtime::Current().Module<PhysicsWorld>(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, LayerMask mask,
                                           QueryTriggerInteraction triggers) {
  return World().OverlapBox(center, halfExtents, orientation, mask, triggers);
}

// The list is replaced, not appended to: one that held 5 old entries comes back with 2 when the
// box finds 2, and the return value is 2.
int Physics::OverlapBox(Vector3 center, Vector3 halfExtents, std::vector<Collider*>& results, Quaternion orientation,
                        LayerMask mask, QueryTriggerInteraction triggers) {
  return World().OverlapBox(center, halfExtents, results, orientation, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
  return World().OverlapSphere(center, radius, mask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
  return World().CheckSphere(center, radius, mask, triggers);
}

// Useful before reading Collider::bounds() right after a move, since bounds() does not sync; the
// queries above do so themselves.
void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace Engine
