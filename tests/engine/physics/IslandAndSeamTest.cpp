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

// Each body slides or rolls at 3 m/s over the seam in the middle of a 150 m floor (two
// segments): it keeps touching the floor (one "hit", never "apart") and is neither lifted,
// dropped nor jolted back. Before the segments overlapped, the ball was kicked up at 0.28 m/s
// and lost 0.065 m/s in one step there; before their boxes were padded, a resting capsule lost
// the floor every few steps and fell a step's worth.
TEST_F(IslandAndSeamTest, BodiesCrossingASeamOfALongFloorNeitherBumpNorLeaveIt) {
  enum class Shape { Ball, Crate, Capsule };
  struct Case {
    const char* name;
    Shape shape;
    float y;  // centre height, resting on the floor
  };
  const std::vector<Case> cases = {
      {"Ball", Shape::Ball, 0.25f},        // rolls: its floor contact has friction
      {"Crate", Shape::Crate, 0.25f},      // slides flat, its corners first over the seam
      {"Capsule", Shape::Capsule, 0.9f},   // the character's upright body
  };
  CreateFloor({20.0f, 1.0f, 150.0f}, {5.0f, 0.0f, 0.0f}).SetMaterial({0.5f, 0.0f});
  struct Run {
    Rigidbody* body;
    EventLog* log;
    float lowestY = 1.0f, highestY = 0.0f, fastestVy = 0.0f, largestSlowdown = 0.0f;
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    GameObject& go = CreateObject(c.name, {5.0f * static_cast<float>(i), c.y, -2.0f});
    if (c.shape == Shape::Ball) go.AddComponent<SphereCollider>(0.25f).SetMaterial({0.5f, 0.0f});
    else if (c.shape == Shape::Crate) go.AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f}).SetMaterial({0.0f, 0.0f});
    else go.AddComponent<CapsuleCollider>(0.3f, 1.8f).SetMaterial({0.0f, 0.0f});
    auto& body = go.AddComponent<Rigidbody>();
    body.SetCanSleep(false);
    if (c.shape == Shape::Capsule) body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({0.0f, 0.0f, 3.0f});
    if (c.shape == Shape::Ball) body.SetAngularVelocity({12.0f, 0.0f, 0.0f});  // rolling: 3 m/s, r 0.25 m
    runs.push_back({&body, &go.AddComponent<EventLog>()});
  }
  for (int step = 0; step < 80; ++step) {  // 1.6 s: from z = -2 over the seam at z = 0
    std::vector<float> vz;
    for (const Run& r : runs) vz.push_back(r.body->velocity().z);
    Simulate(0.02f);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      Run& r = runs[i];
      const float y = r.body->transform().position().y;
      r.lowestY = std::min(r.lowestY, y);
      r.highestY = std::max(r.highestY, y);
      r.fastestVy = std::max(r.fastestVy, std::fabs(r.body->velocity().y));
      r.largestSlowdown = std::max(r.largestSlowdown, vz[i] - r.body->velocity().z);
    }
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Run& r = runs[i];
    SCOPED_TRACE(cases[i].name);
    ASSERT_GT(r.body->transform().position().z, 2.0f);
    EXPECT_EQ(r.log->lines, (std::vector<std::string>{"hit:Floor"}));
    EXPECT_NEAR(r.lowestY, cases[i].y, 1e-3f);
    EXPECT_NEAR(r.highestY, cases[i].y, 1e-3f);
    EXPECT_LT(r.fastestVy, 0.01f);
    EXPECT_LT(r.largestSlowdown, 0.005f);  // the ball's friction costs it 0.001 m/s a step
  }
}
