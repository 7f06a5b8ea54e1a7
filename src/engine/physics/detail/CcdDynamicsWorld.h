#pragma once
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/ContactIslands.h"
#include "engine/physics/detail/ContactPairCache.h"

namespace Engine {

/// How a body's motion is swept each step, kept in the body's user index 3.
enum SweepMode : int { kSweepNone = 0, kSweepStatics = 1, kSweepAll = 2 };

/// Bullet's discrete world, changed in two ways.
///
/// A step costs what is awake, not what is in the world: the world keeps the objects that are
/// not asleep, and every pass of Bullet's step that walks all bodies, objects or pairs (gravity,
/// damping and prediction, boxes, predictive contacts, the narrowphase, islands, integration,
/// deactivation, clearing forces) walks those instead, in Bullet's own order wherever the order can matter,
/// so a step gives exactly Bullet's results. Its islands are built from contacts, around the
/// awake bodies only (see ContactIslands). Whoever wakes an object outside the step must say
/// so with Woke; debug builds check at every step that nobody forgot.
///
/// And the swept-sphere motion clamping of continuous collision detection also runs for bodies
/// with compound shapes (the character: capsule plus stick), which stock Bullet skips, and it
/// can be limited to static colliders. Bodies without a sweep mode integrate exactly as in
/// btDiscreteDynamicsWorld. The world adds no joints and its bodies have no motion states.
class CcdDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  /// `pairs` is the broadphase's pair cache.
  CcdDynamicsWorld(ContactDispatcher* dispatcher, btBroadphaseInterface* broadphase, ContactPairCache* pairs,
                   btConstraintSolver* solver, btCollisionConfiguration* configuration);

  /// `o` may have been woken (activated or forced awake): it joins the awake objects if it is.
  void Woke(btCollisionObject& o);
  /// The objects the last step looked at: awake when it began, woken during it, or asleep in an
  /// island it solved. Anything else neither moved nor changed.
  const std::vector<btCollisionObject*>& stepped() const { return stepped_; }

  int stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) override;
  void addCollisionObject(btCollisionObject* o, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* o) override;
  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  /// Only awake objects' boxes, in the order of the object array, as Bullet's own pass does.
  void updateAabbs() override;
  /// Bullet's, with the narrowphase over the pairs around awake objects: Bullet's walk over
  /// every pair would pass over the rest, both sides asleep.
  void performDiscreteCollisionDetection() override;
  void applyGravity() override;
  void clearForces() override;
  void synchronizeMotionStates() override {}  // no motion states
  void solveConstraints(btContactSolverInfo& info) override;

 protected:
  void saveKinematicState(btScalar timeStep) override;
  /// Bullet's own damps and predicts every simulated body, asleep or not; only awake ones here.
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void calculateSimulationIslands() override;
  void integrateTransforms(btScalar timeStep) override;
  void updateActivationState(btScalar timeStep) override;

 private:
  struct Slot {           // per object in the world, at its index in the object array
    int awakeAt = -1;     // its place in awake_, or -1
    int nonStaticAt = -1; // its place in Bullet's list of simulated and kinematic bodies, or -1
  };

  Slot& SlotOf(const btCollisionObject& o) { return slots_[static_cast<std::size_t>(o.getWorldArrayIndex())]; }
  void Unlist(btCollisionObject& o);
  /// `o` and its proxy left the world: the dispatcher's and pair cache's lists of them go.
  void ForgetLists(const btCollisionObject* o, const btBroadphaseProxy* proxy);
  void DropSleepers();
  void CheckAwakeListed();
  /// The awake simulated bodies, in Bullet's body order (which sweeps and new manifolds follow).
  std::vector<btRigidBody*>& AwakeBodiesInOrder();
  /// Moves `body` to the first solid on its way to `predicted`; false when nothing is hit.
  bool ClampToFirstHit(btRigidBody& body, btScalar timeStep, const btTransform& predicted);

  ContactDispatcher& dispatcher_;
  ContactPairCache& pairs_;
  ContactIslands islands_;
  std::vector<Slot> slots_;
  std::vector<btCollisionObject*> awake_;   // not asleep, and perhaps some that fell asleep since
  std::vector<btCollisionObject*> stepped_;
  std::vector<btCollisionObject*> ordered_;
  std::vector<btRigidBody*> bodies_;
  std::vector<btBroadphasePair*> livePairs_;
};

}  // namespace Engine
