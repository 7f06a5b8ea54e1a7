#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PoolUsage.h"
#include "engine/physics/StepWork.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/CcdDynamicsWorld.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/QueryCallbacks.h"
#include "engine/physics/detail/SpareNodes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Collider;

/// Everything on the Bullet side: the world, one state per collider and body that is on, and
/// the syncing between them and the scene. PhysicsWorld drives it; Collider and Rigidbody call
/// in when they come, go or change.
///
/// Structure changes (colliders and bodies coming and going, shapes, parents) are recorded at
/// once and built into the Bullet world by Flush, in the order they happened, so a scene built
/// the same way gives the same Bullet world every time.
class BulletScene final : public TransformObserver {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Components coming, going and changing.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void MarkDirty(Collider& collider);
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);

  // Body settings, applied at once (the Rigidbody holds the values).
  void ApplyMotionType(BodyState& b);
  void ApplyMass(BodyState& b);
  void ApplyGravity(BodyState& b);
  void ApplyDamping(BodyState& b);
  void ApplyConstraints(BodyState& b);
  void ApplyDetection(BodyState& b);
  void ApplySleeping(BodyState& b);
  void SetVelocity(BodyState& b, Vector3 velocity);
  void SetAngularVelocity(BodyState& b, Vector3 velocity);
  void AddForce(BodyState& b, Vector3 force, ForceMode mode);
  void SetMoveTarget(BodyState& b, const btTransform& target);
  void SetGravity(Vector3 gravity);
  /// Wakes the body (Rigidbody::WakeUp, and every change that must be simulated).
  void Wake(BodyState& b);

  /// Brings Bullet up to date with the scene; before a step it also applies move targets. Only
  /// what changed is looked at: Transforms that moved (they tell), colliders whose properties
  /// changed, bodies with move targets or shapes to rebuild.
  void Flush(bool beforeStep);
  void Simulate(float dt);
  /// The most manifolds and pooled collision algorithms any step has needed so far.
  PoolUsage poolPeak() const { return poolPeak_; }
  StepWork lastStepWork() const { return {static_cast<int>(world_->stepped().size()), tracker_.manifoldsLooked()}; }
  /// Poses of simulated and moved bodies into their Transforms.
  void WriteBack();
  /// This step's begin and end events, in pair order (valid until the next step).
  const std::vector<PairEvent>& TrackContacts();

  /// The collider registered under `id`, while it is on and its object not destroyed.
  Collider* FindLive(std::uint32_t id) const;
  Bounds BoundsOf(const ColliderState& c) const;

  void OnTransformChanged(Transform& transform) override;
  void OnTransformDestroyed(Transform& transform) override;

  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter, RaycastHit& hit);
  /// The colliders overlapping `shape` at `pose`, into `found` (emptied first).
  void Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter, std::vector<ColliderState*>& found);

 private:
  struct Watched {  // who uses a Transform this scene watches
    std::vector<BodyState*> bodies;
    std::vector<ColliderState*> colliders;
  };
  struct Pending {  // an object waiting to be added to the world
    std::uint64_t order;  // its component's registration order: the order of adding
    BodyState* body = nullptr;
    ColliderState* collider = nullptr;
  };

  void Watch(Transform& t, BodyState* body, ColliderState* collider);
  void Unwatch(Transform* t, BodyState* body, ColliderState* collider);
  void QueueSync(BodyState& b);
  void QueueSync(ColliderState& c);
  void MarkShapeDirty(BodyState& b);
  void GatherMoved();
  BodyState* FindOwner(const Collider& collider) const;
  void Measure(const ColliderState& c, ShapeDims& dims, btTransform& pose) const;
  btTransform RelativePose(const Collider& collider, const BodyState& owner) const;
  void Attach(ColliderState& c, BodyState* owner);
  void Detach(ColliderState& c);
  void Reshape(ColliderState& c);
  void MakeOwnObject(ColliderState& c);
  void DropOwnObject(ColliderState& c);
  void ReplaceOwnShape(ColliderState& c);
  void ApplyObjectFlags(ColliderState& c);
  void WakeAround(const btCollisionObject& o);
  void CleanPairs(btCollisionObject& o);
  void AddToWorld(BodyState& b);
  void AddToWorld(ColliderState& c);
  void RemoveFromWorld(BodyState& b);
  void TakeOverColliders(BodyState& b);
  void ReleaseColliders(BodyState& b);
  void RebuildShape(BodyState& b);
  bool RefitShape(BodyState& b);
  void ApplyMaterial(BodyState& b);
  void Teleport(BodyState& b, const btTransform& pose);
  void SyncBodies(bool beforeStep);
  void SyncColliders();
  void RebuildDirtyShapes();
  void AddPending();
  void FollowBodies();
  void SortByDepth();
  void QueueWrite(BodyState& b, std::size_t from);
  bool BodyAbove(const BodyState& b) const;
  void RecheckNesting(BodyState& b);
  void RecheckNestingBelow(const Transform* t, const BodyState* except);
  void RecordVersions(BodyState& b);
  btVector3 LinearFactor(const BodyState& b) const;

  static constexpr std::size_t kSpareColliders = 16;  // switched off and on within a frame or two

  // Bullet's world, in construction order (the filter outlives the world that points to it).
  PairFilter filter_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<ContactDispatcher> dispatcher_;
  std::unique_ptr<ContactPairCache> pairs_;  // the broadphase's, which does not own it
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<CcdDynamicsWorld> world_;
  ContactTracker tracker_;
  PoolUsage poolPeak_;
  std::vector<PairEvent> events_;

  std::vector<std::unique_ptr<ColliderState>> colliders_;  // registration order
  std::vector<std::unique_ptr<BodyState>> bodies_;         // registration order
  std::vector<BodyState*> byDepth_;                        // write-back order
  std::vector<BodyState*> withTriggers_;                   // bodies with triggers, registration order
  std::unordered_map<Transform*, Watched> watched_;
  SpareNodes<std::unordered_map<Transform*, Watched>> spareWatched_{kSpareColliders};
  std::vector<Transform*> moved_;               // watched Transforms that told of a change (may be gone)
  std::vector<BodyState*> bodyQueue_;           // to look at in the next sync
  std::vector<ColliderState*> colliderQueue_;   // to look at in the next sync
  std::vector<BodyState*> reshapeQueue_;        // shapes to rebuild
  std::vector<BodyState*> movedBodies_;         // placed by move targets in this step
  std::vector<BodyState*> writeQueue_;          // in write-back order, while writing back
  std::uint64_t writeStamp_ = 0;
  int nested_ = 0;  // bodies below another body
  std::unordered_map<std::uint32_t, ColliderState*> byId_;
  SpareNodes<std::unordered_map<std::uint32_t, ColliderState*>> spareIds_{kSpareColliders};
  std::vector<std::unique_ptr<ColliderState>> spareColliders_;  // states of colliders that went
  std::vector<Pending> pending_;
  std::uint32_t nextId_ = 0;
  std::uint64_t nextOrder_ = 0;
  int nextSerial_ = 0;
  bool depthOrderDirty_ = false;
  bool aabbsStale_ = false;
};

}  // namespace Engine
