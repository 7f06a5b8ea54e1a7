#include "engine/physics/detail/CcdDynamicsWorld.h"

#include "engine/core/Assert.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {
namespace {

// Below this many pairs for each awake object, walking all pairs beats finding the awake ones'.
constexpr int kPairsPerAwakeObject = 8;

// Like Bullet's own sweep callback: skips the body itself, pass-through objects, pairs the
// broadphase filter rejects, and hits the body is moving away from.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(btRigidBody& me, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
                bool staticsOnly, btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to),
        me_(me),
        pairs_(pairs),
        staticsOnly_(staticsOnly),
        allowedPenetration_(allowedPenetration) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == &me_ || !other->hasContactResponse()) return false;
    if (staticsOnly_ && !other->isStaticOrKinematicObject()) return false;
    return pairs_.needsBroadphaseCollision(me_.getBroadphaseHandle(), proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    if (result.m_hitCollisionObject == &me_ || !result.m_hitCollisionObject->hasContactResponse()) return 1.0f;
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal;
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration_) return 1.0f;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  btRigidBody& me_;
  btOverlappingPairCache& pairs_;
  bool staticsOnly_;
  btScalar allowedPenetration_;
};

}  // namespace

CcdDynamicsWorld::CcdDynamicsWorld(ContactDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                   ContactPairCache* pairs, btConstraintSolver* solver,
                                   btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), dispatcher_(*dispatcher), pairs_(*pairs) {
  constexpr std::size_t kRoom = 128;  // what a busy level has awake and paired at once: no growth mid-level
  awake_.reserve(kRoom);
  stepped_.reserve(kRoom);
  ordered_.reserve(kRoom);
  bodies_.reserve(kRoom);
  livePairs_.reserve(kRoom);
}

// ---- the awake objects ---------------------------------------------------------------------

void CcdDynamicsWorld::Woke(btCollisionObject& o) {
  if (o.getWorldArrayIndex() < 0 || o.getActivationState() == ISLAND_SLEEPING) return;
  Slot& slot = SlotOf(o);
  if (slot.awakeAt >= 0) return;
  slot.awakeAt = static_cast<int>(awake_.size());
  awake_.push_back(&o);
}

void CcdDynamicsWorld::Unlist(btCollisionObject& o) {
  if (o.getWorldArrayIndex() < 0) return;
  Slot& slot = SlotOf(o);
  if (slot.awakeAt < 0) return;
  btCollisionObject* last = awake_.back();
  awake_[static_cast<std::size_t>(slot.awakeAt)] = last;
  SlotOf(*last).awakeAt = slot.awakeAt;
  awake_.pop_back();
  slot.awakeAt = -1;
}

void CcdDynamicsWorld::DropSleepers() {
  for (std::size_t i = 0; i < awake_.size();) {
    if (awake_[i]->getActivationState() == ISLAND_SLEEPING) Unlist(*awake_[i]);
    else ++i;
  }
}

// Whoever wakes an object must say so: an object awake but not listed would not be simulated.
void CcdDynamicsWorld::CheckAwakeListed() {
#ifndef NDEBUG
  STICKSTRIDE_ASSERT(slots_.size() == static_cast<std::size_t>(m_collisionObjects.size()),
                     "the world's objects were added or removed past CcdDynamicsWorld");
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    const btCollisionObject& o = *m_collisionObjects[i];
    const int at = slots_[static_cast<std::size_t>(i)].awakeAt;
    STICKSTRIDE_ASSERT(o.getActivationState() == ISLAND_SLEEPING ||
                           (at >= 0 && awake_[static_cast<std::size_t>(at)] == &o),
                       "an object was woken without CcdDynamicsWorld::Woke: call it after activating one");
  }
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    STICKSTRIDE_ASSERT(SlotOf(*m_nonStaticRigidBodies[i]).nonStaticAt == i, "the world's body list went astray");
#endif
}

std::vector<btRigidBody*>& CcdDynamicsWorld::AwakeBodiesInOrder() {
  bodies_.clear();
  for (btCollisionObject* o : awake_)
    if (btRigidBody* body = btRigidBody::upcast(o); body && SlotOf(*body).nonStaticAt >= 0) bodies_.push_back(body);
  std::sort(bodies_.begin(), bodies_.end(),
            [this](btRigidBody* a, btRigidBody* b) { return SlotOf(*a).nonStaticAt < SlotOf(*b).nonStaticAt; });
  return bodies_;
}

// ---- objects coming and going --------------------------------------------------------------

// Static and kinematic objects are never in an island: Bullet's island pass marks them so.
void CcdDynamicsWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
  dispatcher_.ObjectEntered(o);
  if (o->getBroadphaseHandle()) pairs_.ProxyCame(o->getBroadphaseHandle());
  slots_.emplace_back();
  if (o->isStaticOrKinematicObject()) o->setIslandTag(-1);
  Woke(*o);
}

void CcdDynamicsWorld::addRigidBody(btRigidBody* body) {
  STICKSTRIDE_ASSERT(!body->getMotionState(), "bodies of CcdDynamicsWorld have no motion states");
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body);
  if (m_nonStaticRigidBodies.size() > before) SlotOf(*body).nonStaticAt = before;
}

void CcdDynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  STICKSTRIDE_ASSERT(!body->getMotionState(), "bodies of CcdDynamicsWorld have no motion states");
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  if (m_nonStaticRigidBodies.size() > before) SlotOf(*body).nonStaticAt = before;
}

// Bullet fills the gap an object leaves with the last one, in both its lists; so do the slots.
void CcdDynamicsWorld::removeCollisionObject(btCollisionObject* o) {
  if (btRigidBody* body = btRigidBody::upcast(o)) return removeRigidBody(body);
  Unlist(*o);
  const int at = o->getWorldArrayIndex();
  const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
  btCollisionWorld::removeCollisionObject(o);
  ForgetLists(o, proxy);
  if (at < 0) return;
  slots_[static_cast<std::size_t>(at)] = slots_.back();
  slots_.pop_back();
}

void CcdDynamicsWorld::removeRigidBody(btRigidBody* body) {
  Unlist(*body);
  const int at = body->getWorldArrayIndex();
  const int nonStaticAt = at >= 0 ? slots_[static_cast<std::size_t>(at)].nonStaticAt : -1;
  const btBroadphaseProxy* proxy = body->getBroadphaseHandle();
  btDiscreteDynamicsWorld::removeRigidBody(body);
  ForgetLists(body, proxy);
  if (at < 0) return;
  slots_[static_cast<std::size_t>(at)] = slots_.back();
  slots_.pop_back();
  if (nonStaticAt >= 0 && nonStaticAt < m_nonStaticRigidBodies.size())
    SlotOf(*m_nonStaticRigidBodies[nonStaticAt]).nonStaticAt = nonStaticAt;
}

void CcdDynamicsWorld::ForgetLists(const btCollisionObject* o, const btBroadphaseProxy* proxy) {
  dispatcher_.ObjectLeft(o);
  if (proxy) pairs_.ProxyGone(proxy);
}

// ---- the step, over what is awake ----------------------------------------------------------

int CcdDynamicsWorld::stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) {
  DropSleepers();
  CheckAwakeListed();
  stepped_.clear();
  return btDiscreteDynamicsWorld::stepSimulation(timeStep, maxSubSteps, fixedTimeStep);
}

void CcdDynamicsWorld::saveKinematicState(btScalar timeStep) {
  for (btCollisionObject* o : awake_)
    if (btRigidBody* body = btRigidBody::upcast(o);
        body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(timeStep);
}

void CcdDynamicsWorld::applyGravity() {
  for (btCollisionObject* o : awake_)
    if (btRigidBody* body = btRigidBody::upcast(o); body && SlotOf(*body).nonStaticAt >= 0 && body->isActive())
      body->applyGravity();
}

// A sleeping body's velocities are zero (Bullet zeroes them every step it sleeps), so damping
// leaves them so and the prediction is its own pose. Nothing reads that prediction while it
// sleeps: its box is not refreshed, and a body woken during the step is predicted afresh in the
// next one before its box is. Skipping them gives the same steps.
void CcdDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (btCollisionObject* o : awake_) {
    btRigidBody* body = btRigidBody::upcast(o);
    if (!body || SlotOf(*body).nonStaticAt < 0 || !body->isActive() || body->isStaticOrKinematicObject()) continue;
    body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

// New manifolds are numbered in the order they come, so the bodies go in Bullet's order.
void CcdDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  releasePredictiveContacts();
  std::vector<btRigidBody*>& bodies = AwakeBodiesInOrder();
  if (!bodies.empty()) createPredictiveContactsInternal(bodies.data(), static_cast<int>(bodies.size()), timeStep);
}

// Boxes update in the object array's order: a box that moves finds its new pairs at once, and
// the pairs' order is the order of everything after.
void CcdDynamicsWorld::updateAabbs() {
  if (m_forceUpdateAllAabbs) return btCollisionWorld::updateAabbs();
  ordered_.clear();
  for (btCollisionObject* o : awake_)
    if (o->isActive()) ordered_.push_back(o);
  std::sort(ordered_.begin(), ordered_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btCollisionObject* o : ordered_) updateSingleAabb(o);
}

// A pair is processed when a side is active, and every active object is awake. When much of
// the world is awake, Bullet's own walk over every pair costs less than finding the awake
// objects' pairs; both visit the same pairs in the same order.
void CcdDynamicsWorld::performDiscreteCollisionDetection() {
  updateAabbs();
  computeOverlappingPairs();
  ordered_.clear();
  for (btCollisionObject* o : awake_)
    if (o->isActive()) ordered_.push_back(o);
  btOverlappingPairCache& all = *m_broadphasePairCache->getOverlappingPairCache();
  if (static_cast<int>(ordered_.size()) * kPairsPerAwakeObject >= all.getNumOverlappingPairs())
    return dispatcher_.dispatchAllCollisionPairs(&all, getDispatchInfo(), &dispatcher_);
  pairs_.PairsAround(ordered_, livePairs_);
  dispatcher_.DispatchPairs(livePairs_, getDispatchInfo());
}

void CcdDynamicsWorld::calculateSimulationIslands() {
  STICKSTRIDE_ASSERT(m_constraints.size() == 0, "CcdDynamicsWorld's islands know no joints");
  islands_.Build(dispatcher_, awake_, getNumCollisionObjects());
}

void CcdDynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
  islands_.Solve(dispatcher_, *m_constraintSolver, info, getDebugDrawer(), [this](btCollisionObject& o) { Woke(o); });
  m_constraintSolver->allSolved(info, m_debugDrawer);
}

void CcdDynamicsWorld::integrateTransforms(btScalar timeStep) {
  btTransform predicted;
  for (btRigidBody* bodyPtr : AwakeBodiesInOrder()) {
    btRigidBody& body = *bodyPtr;
    body.setHitFraction(1.0f);
    if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
    body.predictIntegratedTransform(timeStep, predicted);
    const btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
    const bool sweep = getDispatchInfo().m_useContinuous && body.getUserIndex3() != kSweepNone &&
                       body.getCcdSquareMotionThreshold() > 0.0f && body.getCcdSquareMotionThreshold() < motion2;
    if (sweep && ClampToFirstHit(body, timeStep, predicted)) continue;
    body.proceedToTransform(predicted);
  }
}

// Bullet's own, over the bodies the step looked at: a body asleep throughout is left asleep
// with zero velocities, as Bullet would leave it.
void CcdDynamicsWorld::updateActivationState(btScalar timeStep) {
  stepped_.insert(stepped_.end(), awake_.begin(), awake_.end());
  for (btCollisionObject* o : islands_.solvedSleepers())
    if (SlotOf(*o).awakeAt < 0) stepped_.push_back(o);
  const btVector3 zero(0.0f, 0.0f, 0.0f);
  for (btCollisionObject* o : stepped_) {
    btRigidBody* body = btRigidBody::upcast(o);
    if (!body || SlotOf(*body).nonStaticAt < 0) continue;
    body->updateDeactivation(timeStep);
    if (body->wantsSleeping()) {
      if (body->isStaticOrKinematicObject()) {
        body->setActivationState(ISLAND_SLEEPING);
      } else {
        if (body->getActivationState() == ACTIVE_TAG) body->setActivationState(WANTS_DEACTIVATION);
        if (body->getActivationState() == ISLAND_SLEEPING) {
          body->setAngularVelocity(zero);
          body->setLinearVelocity(zero);
        }
      }
    } else if (body->getActivationState() != DISABLE_DEACTIVATION) {
      body->setActivationState(ACTIVE_TAG);
    }
  }
}

void CcdDynamicsWorld::clearForces() {
  for (btCollisionObject* o : stepped_)
    if (btRigidBody* body = btRigidBody::upcast(o); body && SlotOf(*body).nonStaticAt >= 0) body->clearForces();
}

bool CcdDynamicsWorld::ClampToFirstHit(btRigidBody& body, btScalar timeStep, const btTransform& predicted) {
  const btVector3& from = body.getWorldTransform().getOrigin();
  SweepCallback sweep(body, from, predicted.getOrigin(), *getBroadphase()->getOverlappingPairCache(),
                      body.getUserIndex3() == kSweepStatics, getDispatchInfo().m_allowedCcdPenetration);
  btSphereShape sphere(body.getCcdSweptSphereRadius());
  btTransform to = predicted;
  to.setBasis(body.getWorldTransform().getBasis());
  convexSweepTest(&sphere, body.getWorldTransform(), to, sweep);
  if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1.0f) return false;
  btTransform clamped;
  body.setHitFraction(sweep.m_closestHitFraction);
  body.predictIntegratedTransform(timeStep * body.getHitFraction(), clamped);
  body.setHitFraction(0.0f);
  body.proceedToTransform(clamped);
  return true;
}
}  // namespace Engine
