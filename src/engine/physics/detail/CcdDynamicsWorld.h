#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/detail/ContactIslandManager.h"

namespace Engine {

/// How a body's motion is swept each step, kept in the body's user index 3.
enum SweepMode : int { kSweepNone = 0, kSweepStatics = 1, kSweepAll = 2 };

/// Bullet's discrete world with three changes. Sleeping bodies cost nothing before a step (see
/// predictUnconstraintMotion), so a level's resting coins do not slow every step. Its islands are built from contacts (see
/// ContactIslandManager). And the swept-sphere motion clamping of continuous
/// collision detection also runs for bodies with compound shapes (the character: capsule plus
/// stick), which stock Bullet skips, and it can be limited to static colliders. Bodies without
/// a sweep mode integrate exactly as in btDiscreteDynamicsWorld.
class CcdDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  CcdDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                   btCollisionConfiguration* configuration);

 protected:
  void integrateTransforms(btScalar timeStep) override;
  /// Bullet's own damps and predicts every simulated body, asleep or not; only awake ones here.
  void predictUnconstraintMotion(btScalar timeStep) override;

 private:
  /// Moves `body` to the first solid on its way to `predicted`; false when nothing is hit.
  bool ClampToFirstHit(btRigidBody& body, btScalar timeStep, const btTransform& predicted);

  ContactIslandManager islands_;  // the world points at it but does not own it
};

}  // namespace Engine
