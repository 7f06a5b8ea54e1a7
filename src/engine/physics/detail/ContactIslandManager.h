#pragma once
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace Engine {

/// Bullet's island manager with one change: two bodies share a simulation island only while
/// their manifold holds contact points, not while their padded boxes merely overlap. A field
/// of coins laid side by side is then a hundred islands that settle and sleep one by one,
/// instead of one island that sleeps only when the last coin is still.
class ContactIslandManager final : public btSimulationIslandManager {
 public:
  /// Called by the world after the narrowphase, so the manifolds are this step's.
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
};

}  // namespace Engine
