/*
 * Runs a spawned character through the frame loop and checks what its rigid body, stick and
 * animator do while it idles, runs, hangs, is struck down or falls. Run() returns right after the
 * start, so the next Frame() is the first step of the run and expected speeds follow from a step
 * count. Finger input is queued with Press() and Drag() before the frame that reads it. Other
 * changes of state are forced by reporting a touch or by blinding the ground checker, and the
 * results are read back through the view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"

namespace PlayerTest {
namespace {

struct PlayerBehavioursTest : PlayerFixture {
  void Run() {
    Spawn();
    Frame();
    player->StartPlayer();
  }
  float RunBlend() { return view().Animator().GetFloat("RunBlend"); }
  /// Finger movement that is worth `units` of input this frame (1200 units a screen width).
  static float Pixels(float units) { return units * 540.0f / 1200.0f; }
};

TEST_F(PlayerBehavioursTest, TheRunEasesToItsForwardSpeedOneThirtiethOfTheGapPerStep) {
  CreateFloor();
  Run();
  int steps = 0;
  // The step count carries over between checks, so 150 frames are run in total. The gap to 5
  // shrinks to 29/30 of itself per step: one step gives 0.167, ten give 1.438 and 150 give 4.969.
  for (int n : {1, 10, 50, 150}) {
    while (steps < n) {
      Frame();
      ++steps;
    }
    EXPECT_NEAR(view().PlayerRbVelocity().z, 5.0f * (1.0f - std::pow(29.0f / 30.0f, static_cast<float>(n))), 1e-4f)
        << "after " << n << " steps";
  }
  EXPECT_NEAR(view().PlayerRbVelocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(RunBlend(), 0.5f, 1e-5f) << "straight ahead";
}

TEST_F(PlayerBehavioursTest, AFingerSweepSetsASidewaysTargetThatIsClampedAndEasedTo) {
  CreateFloor();
  Run();
  Press();
  Frame();  // the press itself moves nothing
  EXPECT_NEAR(view().PlayerRbVelocity().x, 0.0f, 1e-6f);
  Drag(Pixels(50.0f));  // 50 units × SideSpeed 1.5 = 75, clamped to 60
  Frame();
  EXPECT_NEAR(view().PlayerRbVelocity().x, 2.0f, 1e-4f) << "a thirtieth of 60 in one step";
  // The blend maps -60..60 onto 0..1 as (speed + 60) / 120, so a sideways speed of 2 gives 62 /
  // 120.
  EXPECT_NEAR(RunBlend(), 62.0f / 120.0f, 1e-5f);
  Frame();  // the finger rests: the target is 0 again
  EXPECT_NEAR(view().PlayerRbVelocity().x, 2.0f - 2.0f / 30.0f, 1e-4f);
}

TEST_F(PlayerBehavioursTest, TheRunBlendFollowsTheSidewaysSpeed) {
  CreateFloor();
  Run();
  Press();
  Frame();
  struct {
    float speed;      // sideways speed held by the finger
    float pixels;     // finger movement per frame
    float blend;
  } cases[] = {{-60.0f, Pixels(-50.0f), 0.0f}, {0.0f, 0.0f, 0.5f}, {60.0f, Pixels(50.0f), 1.0f}};
  for (const auto& c : cases) {
    const Vector3 v = view().PlayerRbVelocity();
    // The speed is set to the target the finger will ask for (-50 units × 1.5 = -75, clamped to
    // -60), so easing has no gap to close and the blend is read at a steady speed.
    view().SetPlayerRbVelocity({c.speed, v.y, v.z});
    Drag(c.pixels);
    Frame();
    EXPECT_NEAR(RunBlend(), c.blend, 1e-5f) << "at " << c.speed;
  }
}

TEST_F(PlayerBehavioursTest, AnIdleCharacterHangsInTheAirUnmoved) {
  Spawn({0.0f, 5.0f, 0.0f});  // nothing below
  Simulate(1.0f);
  ExpectNear(position(), {0.0f, 5.0f, 0.0f}, 1e-5f);
  EXPECT_FALSE(view().StickGravity());
  EXPECT_EQ(view().PlayerRb().constraints(), RigidbodyConstraints::FreezeAll);
}

TEST_F(PlayerBehavioursTest, AHangingCharacterKeepsItsForwardSpeedAndIgnoresTheFinger) {
  CreateFloor();
  Run();
  Simulate(1.0f);
  // After 50 steps the speed is about 4.08, still short of 5. One more eased step would add 0.03,
  // well over the tolerance of the last check.
  const float forward = view().PlayerRbVelocity().z;
  SetGroundVisible(false);
  Frame();
  ASSERT_EQ(state(), PlayerBehaviourType::Slide);
  const float x = position().x;
  Press();
  for (int i = 0; i < 10; ++i) {
    Drag(Pixels(40.0f));
    Frame();
  }
  EXPECT_NEAR(position().x, x, 1e-4f) << "no sideways drift";
  EXPECT_NEAR(view().PlayerRbVelocity().z, forward, 1e-3f) << "no easing either";
}

TEST_F(PlayerBehavioursTest, StruckDownTheStickFallsFromTheHands) {
  CreateFloor();
  Run();
  Frame();
  Touch(CreateTrigger("Wall", {0.0f, 1.0f, 3.0f}, {2.0f, 2.0f, 0.5f}), TriggerType::ObstacleObject);
  ASSERT_EQ(state(), PlayerBehaviourType::Death);
  ExpectNear(view().PlayerRbVelocity(), {1.0f, 1.0f, 1.0f}, 1e-5f, "knocked back");
  Rigidbody* loose = view().StickView().gameObject().GetComponent<Rigidbody>();
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(view().StickView().Collider().attachedRigidbody(), loose) << "no longer part of the character's body";
  const float handY = view().HandTransform().position().y;
  Simulate(1.0f);
  EXPECT_LT(view().StickPos().y, handY - 0.5f);
  EXPECT_TRUE(view().Animator().IsInState("Death"));
}

TEST_F(PlayerBehavioursTest, FallingOffTheBodyTumblesFreeAndTheStickGetsOneBodyOnly) {
  CreateFloor();
  Run();
  Simulate(0.5f);
  BoxCollider& zone = CreateTrigger("Dead zone", {0.0f, -1.0f, 3.0f}, {10.0f, 1.0f, 10.0f});
  Touch(zone, TriggerType::DeadZone);
  ASSERT_EQ(state(), PlayerBehaviourType::FalingDeath);
  Rigidbody& body = view().PlayerRb();
  EXPECT_EQ(body.constraints(), RigidbodyConstraints::None);
  EXPECT_EQ(body.velocity(), Vector3::zero);
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  Frame();
  EXPECT_TRUE(view().Animator().IsInState("FallingDeath"));

  // The first touch switched the zone off, so it is turned on again before being reported once
  // more.
  zone.SetEnabled(true);
  Touch(zone, TriggerType::DeadZone);  // a second fall: the stick keeps the body it has
  EXPECT_EQ(view().StickView().gameObject().GetComponents<Rigidbody>().size(), 1u);
}

TEST_F(PlayerBehavioursTest, TheViewsStickPartsAndGravityActWhereTheySay) {
  Spawn();
  Transform& stickRoot = view().StickView().transform();
  view().SetStickScale({6.0f, 1.0f, 1.0f});
  EXPECT_EQ(view().StickTransform().localScale(), Vector3(6.0f, 1.0f, 1.0f));
  EXPECT_EQ(stickRoot.localScale(), Vector3::one) << "only the stick body is scaled";

  // Despite its name this sets gravity on the character's body, so clearing it on the stick's own
  // body leaves StickGravity() true.
  view().SetStickGravity(true);
  EXPECT_TRUE(view().PlayerRb().useGravity());
  view().StickView().GiveOwnBody().SetUseGravity(false);
  EXPECT_TRUE(view().StickGravity()) << "the stick's own body is not the character's";
}

}  // namespace
}  // namespace PlayerTest
