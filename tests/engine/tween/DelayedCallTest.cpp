#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenTimeline.h"

using namespace Engine;

TEST(DelayedCall, RunsOnceInTheFirstFrameThatReachesItsDelayInGameTime) {
  struct Case {
    float delay;
    float timeScale;
    bool unscaled;
    long frame;  // at 60 frames a second; -1: not within 10 s
  };
  const Case cases[] = {
      {0.0f, 1.0f, false, 1},     // at the next update
      {0.1f, 1.0f, false, 6},     // the haptics cool-down
      {1.0f, 1.0f, false, 60},    // the fall check, the level report
      {1.5f, 1.0f, false, 90},    // the fall death report
      {3.0f, 1.0f, false, 180},   // the death report
      {1.0f, 0.5f, false, 120},   // slowed game time
      {1.0f, 0.5f, true, 60},     // unscaled ignores the scale
      {1.0f, 0.0f, false, -1},    // paused game time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " scale " << c.timeScale << " unscaled " << c.unscaled);
    Runtime runtime;
    Time::SetTimeScale(c.timeScale);
    int calls = 0;
    long frame = -1;
    TweenTimeline::Current()
        .DelayedCall(c.delay, [&] {
          ++calls;
          frame = Time::frameCount();
        })
        .SetUnscaled(c.unscaled);
    runtime.loop().RunFrames(600, 1.0 / 60.0);
    EXPECT_EQ(frame, c.frame);
    EXPECT_EQ(calls, c.frame < 0 ? 0 : 1);
  }
}

TEST(DelayedCall, BoundToAnObjectItNeverRunsOnceTheObjectIsGone) {
  // The fall check "does nothing if the character was destroyed meanwhile".
  Runtime runtime;
  GameObject& character = GameObject::Create("character");
  GameObject& other = GameObject::Create("other");
  int checks = 0, others = 0;
  TweenTimeline::Current().DelayedCall(1.0f, [&] { ++checks; }).SetTarget(character);
  TweenTimeline::Current().DelayedCall(1.0f, [&] { ++others; }).SetTarget(other);
  runtime.loop().RunFrames(30, 1.0 / 60.0);
  Destroy(&character);
  runtime.loop().RunFrames(60, 1.0 / 60.0);
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(others, 1);
}

TEST(DelayedCall, ClearingTheTimelineDropsPendingCalls) {
  Runtime runtime;
  int calls = 0;
  TweenTimeline::Current().DelayedCall(0.5f, [&] { ++calls; });
  runtime.loop().RunFrames(10, 1.0 / 60.0);
  TweenTimeline::Current().Clear();
  runtime.loop().RunFrames(60, 1.0 / 60.0);
  EXPECT_EQ(calls, 0);
}
