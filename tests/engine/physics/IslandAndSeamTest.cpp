#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestContext.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

struct IslandAndSeamTest : PhysicsTestContext {
  Rigidbody& CreateCoin(const std::string& name, Vector3 at) {
    GameObject& coin = CreateObject(name, at);
    coin.AddComponent<CylinderCollider>(0.3f, 0.1f);
    return coin.AddComponent<Rigidbody>();
  }
};

}  // namespace

TEST_F(IslandAndSeamTest, AStillCoinSleepsBesideABodyThatNeverSleepsUntilThatBodyPushesIt) {
  CreateFloor();
  Rigidbody& still = CreateCoin("Still", {0.0f, 0.05f, 0.0f});
  // 2 cm apart: their padded boxes overlap, they do not touch
  Rigidbody& awake = CreateCoin("Awake", {0.62f, 0.05f, 0.0f});
  awake.SetCanSleep(false);
  Simulate(3.0f);
  EXPECT_TRUE(still.IsSleeping());
  EXPECT_FALSE(awake.IsSleeping());
  // pushed into it, the awake coin wakes the sleeper through their contact
  awake.SetVelocity({-1.0f, 0.0f, 0.0f});
  Simulate(0.2f);
  EXPECT_FALSE(still.IsSleeping());
  EXPECT_LT(still.transform().position().x, -0.01f);
}

TEST_F(IslandAndSeamTest, ACoinFarFromTheMiddleOfAVeryLongFloorSettlesAsOnAShortOne) {
  // each floor in its own lane; the coin sits 5 m from the floor's near end
  const std::vector<float> lengths = {20.0f, 1200.0f};
  std::vector<Rigidbody*> coins;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const float lane = 20.0f * static_cast<float>(i);
    CreateFloor({10.0f, 1.0f, lengths[i]}, {lane, 0.0f, lengths[i] * 0.5f});
    coins.push_back(&CreateCoin("Coin", {lane, 0.05f, 5.0f}));
  }
  // Bullet sleeps a body that stayed slow for 2 s; on one 1200 m box it took 10 s
  Simulate(3.0f);
  for (std::size_t i = 0; i < coins.size(); ++i) {
    EXPECT_TRUE(coins[i]->IsSleeping()) << lengths[i] << " m";
    EXPECT_NEAR(coins[i]->transform().position().y, 0.05f, 1e-3f) << lengths[i] << " m";
  }
}

// Known fault, not fixed yet: a rolling ball loses the floor for one step just before a seam
// and falls 4 mm (one step of gravity), then is bumped up at the seam. Enable once fixed.
TEST_F(IslandAndSeamTest, DISABLED_ABallRollingOverTheSeamsOfALongFloorNeitherBumpsNorLeavesIt) {
  // 200 m: built of segments, a seam every 50 m (at z = 0 here)
  CreateFloor({4.0f, 1.0f, 200.0f}).SetMaterial({0.5f, 0.0f});
  GameObject& ball = CreateObject("Ball", {0.0f, 0.25f, -3.0f});
  ball.AddComponent<SphereCollider>(0.25f);
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetCanSleep(false);
  body.SetVelocity({0.0f, 0.0f, 3.0f});
  body.SetAngularVelocity({12.0f, 0.0f, 0.0f});  // rolling already: 3 m/s over a 0.25 m radius
  auto& log = ball.AddComponent<EventLog>();
  Simulate(0.5f);  // settled on the floor
  float lowestVz = 3.0f, fastestVy = 0.0f;
  for (int i = 0; i < 50; ++i) {  // 1 s, over the seam half-way
    Simulate(0.02f);
    lowestVz = std::min(lowestVz, body.velocity().z);
    fastestVy = std::max(fastestVy, std::fabs(body.velocity().y));
  }
  ASSERT_GT(ball.transform().position().z, 1.0f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"hit:Floor"}));
  EXPECT_GT(lowestVz, 2.9f) << fastestVy;
  EXPECT_LT(fastestVy, 0.05f) << lowestVz;
}

