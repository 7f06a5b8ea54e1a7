#include "engine/physics/detail/CcdDynamicsWorld.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {
namespace {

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

// The base world builds its own island manager, which Bullet gives no way to pass in: it is
// destroyed here as the base would destroy it, and ours takes its place.
CcdDynamicsWorld::CcdDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                   btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  if (m_ownsIslandManager) {
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
  }
  m_islandManager = &islands_;
  m_ownsIslandManager = false;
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

// A sleeping body's velocities are zero (Bullet zeroes them every step it sleeps), so damping
// leaves them so and the prediction is its own pose. Nothing reads that prediction while it
// sleeps: its box is not refreshed, and a body woken during the step is predicted afresh in the
// next one before its box is. Skipping them gives the same steps.
void CcdDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
    body.applyDamping(timeStep);
    body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
  }
}

void CcdDynamicsWorld::integrateTransforms(btScalar timeStep) {
  btTransform predicted;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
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

}  // namespace Engine
