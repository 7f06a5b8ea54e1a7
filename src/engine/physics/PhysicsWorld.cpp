/*
 * Drives the Bullet scene from the frame loop and answers queries against it. A step flushes game
 * changes into the scene, simulates, writes poses back and then delivers events, in that order.
 * Queries flush first as well, so they can be asked between steps. Rays go straight to the scene,
 * while the overlap queries share one probe, whose hits are copied to the caller's list before
 * another query can use it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/EventDelivery.h"
#include "engine/physics/detail/QueryProbe.h"
#include "engine/physics/detail/ShapeDims.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Clears a flag when the scope ends, however it ends.
struct FlagScope {
  bool& flag;
  // The destructor sets the flag to false, not to its former value, so two scopes on the same flag
  // must not nest.
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

ShapeDims BoxDims(Vector3 halfExtents) {
  ColliderGeometry box;
  // Signs are dropped and halves become full sizes: (1, -2, 0.5) gives (2, 4, 1). The kind stays
  // at its default, Box.
  box.size = Abs(halfExtents) * 2.0f;
  return MeasureShape(box, Vector3::one);
}

ShapeDims SphereDims(float radius) {
  ColliderGeometry sphere;
  sphere.kind = ColliderGeometry::Kind::Sphere;
  sphere.radius = radius;
  // Unit scale leaves the radius as given, because a query has no object whose scale could apply.
  return MeasureShape(sphere, Vector3::one);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime), scene_(std::make_unique<BulletScene>()), probe_(std::make_unique<QueryProbe>()),
      delivery_(std::make_unique<EventDelivery>()) {
  // Added once the scene, probe and delivery exist. The lambda captures this, so the hook must not
  // outlive the world.
  hook_ = runtime_.loop().AddHook(FramePhase::FixedUpdate, kStepHookOrder, [this] { Step(); });
}

// A destructor's body runs before the members are destroyed, so the loop has let go of Step()
// before the scene is freed.
PhysicsWorld::~PhysicsWorld() { runtime_.loop().RemoveHook(hook_); }

void PhysicsWorld::Step() {
  STICKSTRIDE_ASSERT(!stepping_, "PhysicsWorld::Step was called during a physics step: step from the frame loop or a "
                                 "test, not from a physics event handler");
  // Clears the flag even when something below throws; otherwise the next step would fail the
  // assertion.
  FlagScope scope(stepping_);
  scene_->Flush(true);
  scene_->Simulate(Time::fixedDeltaTime());
  // Has to come before delivery, so that event handlers find this step's poses in the Transforms.
  scene_->WriteBack();
  // Counted before delivery: a handler that runs during the first step reads a stepCount() of 1.
  ++steps_;
  delivery_->Deliver(scene_->TrackContacts(), *scene_);
}

PoolUsage PhysicsWorld::poolPeak() const { return scene_->poolPeak(); }

StepWork PhysicsWorld::lastStepWork() const { return scene_->lastStepWork(); }

void PhysicsWorld::SyncTransforms() { scene_->Flush(false); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  scene_->SetGravity(gravity);
}

// Collide gives true and Ignore gives false whatever the world's setting; only UseGlobal looks at
// queriesHitTriggers_.
bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
  scene_->Flush(false);
  return scene_->Raycast(origin, direction, maxDistance, QueryFilter{mask, HitsTriggers(triggers)}, hit);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
  // The full cast still runs; only its details are thrown away.
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                LayerMask mask, QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  OverlapBox(center, halfExtents, out, orientation, mask, triggers);
  return out;
}

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, std::vector<Collider*>& results,
                             Quaternion orientation, LayerMask mask, QueryTriggerInteraction triggers) {
  // Brought to unit length first, so a quaternion of length 2 turns the box just as its unit
  // version does.
  Overlap(BoxDims(halfExtents), center, orientation.normalized(), mask, triggers, results);
  return static_cast<int>(results.size());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  Overlap(SphereDims(radius), center, Quaternion::identity, mask, triggers, out);
  return out;
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
  return OverlapsAny(SphereDims(radius), center, Quaternion::identity, mask, triggers);
}

// The probe's shape and hit list are the world's own, so only the caller's list may grow.
void PhysicsWorld::Overlap(const ShapeDims& dims, Vector3 center, Quaternion orientation, LayerMask mask,
                           QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
  // Called for the hits it leaves in the probe's list; the bool is not needed, as an empty list
  // simply yields an empty result.
  OverlapsAny(dims, center, orientation, mask, triggers);
  const std::vector<ColliderState*>& found = probe_->Found();
  // Runs even when nothing was found, so no entries of an earlier query stay behind.
  out.clear();
  out.reserve(found.size());
  for (const ColliderState* c : found) out.push_back(c->collider);
}

bool PhysicsWorld::OverlapsAny(const ShapeDims& dims, Vector3 center, Quaternion orientation, LayerMask mask,
                               QueryTriggerInteraction triggers) {
  scene_->Flush(false);
  // A reference, not a copy: the scene fills the probe's own list, and Overlap reads it there
  // afterwards. CheckSphere needs only the bool and copies nothing.
  std::vector<ColliderState*>& found = probe_->Found();
  scene_->Overlap(probe_->Shape(dims), ToBt(center, orientation), QueryFilter{mask, HitsTriggers(triggers)}, found);
  return !found.empty();
}

}  // namespace Engine
