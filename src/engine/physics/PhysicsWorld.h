#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PoolUsage.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/StepWork.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

class Runtime;
class Collider;
class BulletScene;
class EventDelivery;
class QueryProbe;
struct ShapeDims;

/// The runtime's physics module (Runtime::Current().Module<PhysicsWorld>()), on Bullet.
///
/// Each fixed tick of the frame loop steps it once, after the components' FixedUpdate and the
/// fixed hooks below kStepHookOrder. A step: (1) syncs what game code changed into Bullet —
/// colliders and bodies that came or went, Transforms of static colliders, kinematic and
/// teleported bodies, scales, parents, collider properties, MovePosition targets; (2) advances
/// Bullet by one fixed step; (3) writes simulated bodies' poses into their Transforms; (4)
/// delivers the trigger and collision events of the step (see PhysicsListener). The same
/// inputs give the same trajectories and events run after run.
///
/// Queries sync first, so they see the current Transforms. Their results are valid until the
/// colliders go. Frame thread only.
class PhysicsWorld {
 public:
  static constexpr int kStepHookOrder = 1000;

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step of Time::fixedDeltaTime() (the frame loop calls this; tests may too).
  /// Not from inside a physics event handler.
  void Step();
  /// Pushes every pending change into Bullet now (queries do this themselves).
  void SyncTransforms();
  /// Steps taken so far.
  std::int64_t stepCount() const { return steps_; }
  /// The most of Bullet's pooled manifolds and collision algorithms any step has used.
  PoolUsage poolPeak() const;
  /// What the last step looked at (see StepWork).
  StepWork lastStepWork() const;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity);
  /// Whether queries report triggers when they say QueryTriggerInteraction::UseGlobal.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  /// The nearest collider along the ray within maxDistance; `direction` need not be unit length.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
               LayerMask mask = LayerMask(), QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, LayerMask mask = LayerMask(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider that overlaps (or touches) the box, each once.
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
                                    LayerMask mask = LayerMask(),
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The same, into `results` (emptied first): a query made again and again allocates nothing
  /// once the list has room. Returns how many were found.
  int OverlapBox(Vector3 center, Vector3 halfExtents, std::vector<Collider*>& results,
                 Quaternion orientation = Quaternion::identity, LayerMask mask = LayerMask(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider that overlaps (or touches) the sphere, each once.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Whether any collider overlaps (or touches) the sphere; allocates nothing (a probe each frame).
  bool CheckSphere(Vector3 center, float radius, LayerMask mask = LayerMask(),
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

 private:
  friend class Collider;   // register and unregister themselves
  friend class Rigidbody;
  BulletScene& scene() { return *scene_; }
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  void Overlap(const ShapeDims& dims, Vector3 center, Quaternion orientation, LayerMask mask,
               QueryTriggerInteraction triggers, std::vector<Collider*>& out);
  bool OverlapsAny(const ShapeDims& dims, Vector3 center, Quaternion orientation, LayerMask mask,
                   QueryTriggerInteraction triggers);

  Runtime& runtime_;
  std::unique_ptr<BulletScene> scene_;
  std::unique_ptr<QueryProbe> probe_;  // the overlap queries' shapes and hit list, reused
  std::unique_ptr<EventDelivery> delivery_;  // its listener lists, reused step after step
  FrameLoop::HookId hook_ = 0;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  bool stepping_ = false;
  std::int64_t steps_ = 0;
};

}  // namespace Engine
