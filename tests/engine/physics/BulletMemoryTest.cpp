// Bullet's memory comes from the process's size-class pool, so pairs that are met and dropped
// again and again reach the system only the first time.
#include <gtest/gtest.h>

#include "PhysicsTestContext.h"
#include "engine/core/SizeClassPool.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

struct BulletMemoryTest : PhysicsTestContext {
  // The character glides along a row of boxes, meeting and leaving a pair with each: its
  // compound's child lists, contact manifolds and broadphase nodes come and go.
  void Pass(Character& c) {
    c.root.transform().SetPosition({0.0f, 1.0f, -3.0f});
    c.body.SetVelocity({0.0f, 0.0f, 6.0f});
    Simulate(2.0f);
  }
};

TEST_F(BulletMemoryTest, PairsMetAgainTakeTheirMemoryFromWhatTheLastOnesGaveBack) {
  for (int i = 0; i < 6; ++i) CreateTrigger("Box" + std::to_string(i), {0.0f, 1.0f, 1.5f * i}, {1.0f, 1.0f, 1.0f});
  Character c = CreateCharacter({0.0f, 1.0f, -3.0f});
  c.body.SetUseGravity(false);
  SizeClassPool& pool = SizeClassPool::Process();
  const SizeClassPool::Stats start = pool.stats();
  Pass(c);
  const SizeClassPool::Stats warm = pool.stats();
  EXPECT_GT(warm.requests - start.requests, 0u) << "Bullet allocates through the pool";
  Pass(c);
  Pass(c);
  const SizeClassPool::Stats end = pool.stats();
  EXPECT_GT(end.requests - warm.requests, 0u) << "the later passes ask for memory too";
  EXPECT_EQ(end.fromSystem - warm.fromSystem, 0u) << "and get it all back from the pool";
}

}  // namespace
