// The checker's fingers: the press that starts a level once the runner stands there, a tap that
// lets go at once, and the sway and drag plans a held finger follows.
#include <gtest/gtest.h>

#include "ScriptedFinger.h"

namespace {

using Tools::ScriptedFinger;

TEST(ScriptedFinger, PressesTheMiddleTenFramesAfterTheRunnerIsSeenAndATapLetsGoNextFrame) {
  ScriptedFinger finger({}, 540);
  long frame = 0;
  for (; frame < 5; ++frame) EXPECT_FALSE(finger.Poll(frame).held) << "no runner yet";
  for (int seen = 0; seen < 10; ++seen, ++frame) {
    EXPECT_FALSE(finger.Poll(frame).wentDown);
    finger.Observe(true);
  }
  const Engine::PointerFrame press = finger.Poll(frame);
  EXPECT_TRUE(press.wentDown && press.held);
  EXPECT_FLOAT_EQ(press.position.x, 270.0f);
  EXPECT_EQ(finger.pressFrame(), frame);
  const Engine::PointerFrame next = finger.Poll(frame + 1);
  EXPECT_TRUE(next.wentUp);
  EXPECT_FALSE(next.held);
  const Engine::PointerFrame later = finger.Poll(frame + 100);
  EXPECT_FALSE(later.held || later.wentDown || later.wentUp) << "hands off after the tap";
}

TEST(ScriptedFinger, AHeldFingerFollowsItsPlanFromThePress) {
  ScriptedFinger finger(ScriptedFinger::Sway(60.0f, 2.0), 540);
  for (long f = 0; f < 10; ++f) {
    finger.Poll(f);
    finger.Observe(true);
  }
  ASSERT_TRUE(finger.Poll(10).wentDown);
  const Engine::PointerFrame quarter = finger.Poll(10 + 30);  // half a second: a quarter sway
  EXPECT_TRUE(quarter.held);
  EXPECT_FALSE(quarter.wentUp);
  EXPECT_NEAR(quarter.position.x, 330.0f, 1e-3f);
  EXPECT_NEAR(finger.Poll(10 + 90).position.x, 210.0f, 1e-3f);  // three quarters: far left
}

TEST(ScriptedFinger, ADragGoesOutRightBackOutLeftBackThenRests) {
  const ScriptedFinger::Plan drag = ScriptedFinger::Drag(180.0f, 1.0);
  const std::pair<double, float> expected[] = {{0.0, 0.0f},  {0.5, 90.0f},  {1.0, 180.0f}, {1.5, 90.0f},
                                               {2.0, 0.0f},  {2.5, -90.0f}, {3.0, -180.0f}, {3.5, -90.0f},
                                               {4.0, 0.0f}, {30.0, 0.0f}};
  for (const auto& [t, x] : expected) EXPECT_NEAR(drag(t), x, 1e-3f) << "at " << t << " s";
}

}  // namespace
