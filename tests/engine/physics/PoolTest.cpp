// Bullet's pools hold as many contact manifolds and collision algorithms as the game's levels
// need with room to spare; a scene with more pairs takes the rest from the heap.
#include "engine/physics/PoolUsage.h"
#include "PhysicsTestContext.h"

namespace Engine::Testing {
namespace {

class PoolTest : public PhysicsTestContext {};

TEST_F(PoolTest, MoreRestingPairsThanThePoolsHoldStillSimulateEveryBox) {
  CreateFloor({40.0f, 1.0f, 40.0f});
  // Boxes 1.5 m apart, each dropped from 0.5 m: every box has its own pair with the floor.
  const int count = kManifoldPoolSize + 44;
  std::vector<Transform*> boxes;
  for (int i = 0; i < count; ++i) {
    const Vector3 at(-14.0f + 1.5f * static_cast<float>(i % 20), 0.75f, -14.0f + 1.5f * static_cast<float>(i / 20));
    boxes.push_back(&CreateBox("Box", at, {0.5f, 0.5f, 0.5f}, 1.0f).transform());
  }
  Simulate(1.5f);

  const PoolUsage peak = world.poolPeak();
  EXPECT_GE(peak.manifolds, count) << "one manifold per resting box, past the pool's size";
  EXPECT_EQ(peak.algorithms, kAlgorithmPoolSize) << "the algorithm pool filled and the rest came from the heap";
  int resting = 0;
  for (const Transform* box : boxes)
    if (std::fabs(box->position().y - 0.25f) < 0.02f) ++resting;
  EXPECT_EQ(resting, count) << "every box came to rest on the floor, pooled pair or not";
}

}  // namespace
}  // namespace Engine::Testing
