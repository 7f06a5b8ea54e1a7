// A step looks at what moves: the awake objects and the pairs around them. Coins lying still
// cost it nothing, however many there are.
#include "engine/physics/StepWork.h"
#include "PhysicsTestContext.h"

namespace Engine::Testing {
namespace {

class StepWorkTest : public PhysicsTestContext {
 protected:
  /// `count` crates dropped in rows on a floor of their own at `x`.
  void DropField(float x, int count) {
    CreateFloor({12.0f, 1.0f, 60.0f}, {x, 0.0f, 0.0f});
    for (int i = 0; i < count; ++i) {
      const Vector3 at(x - 4.5f + 1.0f * static_cast<float>(i % 10), 0.4f, -25.0f + 1.0f * static_cast<float>(i / 10));
      CreateBox("Crate", at, {0.5f, 0.5f, 0.5f}, 1.0f);
    }
  }
};

TEST_F(StepWorkTest, ASettledFieldAddsNothingToAStepHoweverLargeItIs) {
  // a ball that never sleeps rolls along a floor of its own the whole time
  CreateFloor({4.0f, 1.0f, 400.0f}, {-20.0f, 0.0f, 0.0f});
  GameObject& ball = CreateObject("Ball", {-20.0f, 0.25f, -150.0f});
  ball.AddComponent<SphereCollider>(0.25f);
  auto& body = ball.AddComponent<Rigidbody>();
  body.SetCanSleep(false);
  body.SetVelocity({0.0f, 0.0f, 2.0f});

  struct Field {
    float x;
    int crates;
  };
  for (const Field& field : {Field{0.0f, 20}, Field{20.0f, 400}}) {
    DropField(field.x, field.crates);
    Simulate(0.1f);
    EXPECT_GT(world.lastStepWork().objects, field.crates) << "falling, the " << field.crates << " crates are looked at";
    Simulate(4.0f);  // they land and fall asleep
    const StepWork work = world.lastStepWork();
    EXPECT_EQ(work.objects, 1) << "with " << field.crates << " more crates asleep: only the ball";
    EXPECT_EQ(work.manifolds, 1) << "with " << field.crates << " more crates asleep: the ball's with its floor";
  }
  EXPECT_GT(ball.transform().position().z, -140.0f);
}

TEST_F(StepWorkTest, AWokenCrateIsLookedAtUntilItSleepsAgain) {
  DropField(0.0f, 30);
  Simulate(4.0f);
  ASSERT_EQ(world.lastStepWork().objects, 0);
  Rigidbody& crate = *runtime.scenes().ActiveOrDefault().FindObjectOfType<Rigidbody>();
  crate.AddForce({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);  // a hop
  Simulate(0.02f);
  EXPECT_EQ(world.lastStepWork().objects, 1);
  Simulate(4.0f);
  EXPECT_TRUE(crate.IsSleeping());
  EXPECT_EQ(world.lastStepWork().objects, 0);
  EXPECT_EQ(world.lastStepWork().manifolds, 0);
}

}  // namespace
}  // namespace Engine::Testing
