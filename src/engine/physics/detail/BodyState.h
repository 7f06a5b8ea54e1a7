#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {

class Rigidbody;
class Transform;
struct ColliderState;

/// A body's compound, which can say it changed without its children being replaced: Bullet's
/// pair algorithms then drop what they cached for the old children, as after a rebuild.
class BodyCompound final : public btCompoundShape {
 public:
  void MarkChanged() { ++m_updateRevision; }
};

/// The Bullet side of one Rigidbody that is on.
struct BodyState {
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the body's, cached
  int serial = 0;  // non-zero; pairs between one body's own parts are never tested
  std::uint64_t order = 0;    // registration order among colliders and bodies
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<BodyCompound> compound;     // used unless one part is the whole shape
  // Where the body's shape sits on its object: the part's pose when one part is the whole shape
  // (Bullet then moves the part's centre), identity for a compound.
  btTransform shapePose = btTransform::getIdentity();
  std::vector<ColliderState*> solids;         // in compound child order
  std::vector<ColliderState*> triggers;       // with objects of their own that follow the body
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // still in the compound until rebuilt
  std::optional<btTransform> moveTarget;      // MovePosition / MoveRotation for the next step
  std::uint64_t version = 0;                  // the Transform's version at the last sync
  int depth = 0;                              // parents above; parents are written back first
  std::size_t depthRank = 0;                  // place in BulletScene's write-back order
  std::uint64_t writeStamp = 0;               // the write-back that last looked at it
  bool kinematic = false;                     // as added to the world
  bool inWorld = false;
  bool shapeDirty = true;
  bool moved = false;          // placed by a move target during this step
  bool activeLastStep = true;
  // On BulletScene's lists of bodies to look at in the next sync (placed anew, a move target
  // waiting) and to rebuild the shape of.
  bool syncQueued = false;
  bool reshapeQueued = false;
  bool underBody = false;  // another body's object is above it (written back before it)

  /// The pose of the body's object, from Bullet's pose of its shape.
  btTransform ObjectPose() const { return body->getWorldTransform() * shapePose.inverse(); }
  /// Bullet's pose of the shape for the object at `objectPose`.
  btTransform ShapePose(const btTransform& objectPose) const { return objectPose * shapePose; }
};

}  // namespace Engine
