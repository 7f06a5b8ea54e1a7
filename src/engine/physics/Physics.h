/*
 * Declares static shortcuts to the current world's queries, with the same defaults as the world's
 * own: the default mask leaves out layer 2, and triggers follow the world's setting.
 */
#pragma once
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

/// The current runtime's physics queries, for game code that has no PhysicsWorld at hand.
/// Each forwards to Runtime::Current().Module<PhysicsWorld>(); see there.
class Physics {
 public:
  // The third argument picks the overload: a RaycastHit variable selects this one.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      LayerMask mask = LayerMask(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The third argument is a distance, not a mask: Raycast(o, d, 256) casts a ray 256 long against
  // the default layers.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      LayerMask mask = LayerMask(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Half extents reach from the center to each face, so (1, 2, 3) tests a box 2 by 4 by 6.
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity,
                                           LayerMask mask = LayerMask(),
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBox(Vector3 center, Vector3 halfExtents, std::vector<Collider*>& results,
                        Quaternion orientation = Quaternion::identity, LayerMask mask = LayerMask(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A plain number converts to a mask as bits: 8 selects layer 3, because 1 << 3 is 8.
  // LayerMask::Layer(8) selects layer 8.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 center, float radius, LayerMask mask = LayerMask(),
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static void SyncTransforms();
  static PhysicsWorld& World();
};

}  // namespace Engine
