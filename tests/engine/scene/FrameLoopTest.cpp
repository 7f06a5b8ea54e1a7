/*
 * Drives the frame loop with given frame times and checks the order of its phases, the number of
 * fixed steps and the moment a delayed call fires. Hooks and a ticking component report into a
 * shared list or into local counters, which are compared after the frames have run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/DelayScheduler.h"
#include "engine/core/DelayTask.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {
std::vector<std::string> order;
struct Ticker : Component {
  void Update() override { order.push_back("update"); }
  void FixedUpdate() override { order.push_back("fixed"); }
  void LateUpdate() override { order.push_back("late"); }
};
}  // namespace

TEST(FrameLoop, RunsThePhasesInOrder) {
  Runtime runtime;
  order.clear();
  FrameLoop& loop = runtime.loop();
  // Hooks with a negative order run before the components' Update, and those from 0 on after it:
  // input, update, tick.
  loop.AddHook(FramePhase::Update, -1, [] { order.push_back("input"); });
  loop.AddHook(FramePhase::Update, 0, [] { order.push_back("tick"); });
  loop.AddHook(FramePhase::FixedUpdate, 100, [] { order.push_back("physics"); });
  loop.AddHook(FramePhase::Tween, 0, [] { order.push_back("tweens"); });
  GameObject::Create().AddComponent<Ticker>();
  Dispatcher::Main().Post([] { order.push_back("dispatch"); });
  // 0.04 s holds two steps of 0.02 s, so the pair "fixed", "physics" appears twice before "late".
  loop.Frame(0.04);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "tick", "fixed", "physics", "fixed", "physics",
                                             "late", "tweens", "dispatch"}));
}

TEST(FrameLoop, FixedStepsFollowGameTimeAndTimeScale) {
  Runtime runtime;
  int steps = 0;
  runtime.loop().AddHook(FramePhase::FixedUpdate, 0, [&] { ++steps; });
  runtime.loop().RunFrames(60, 1.0 / 60.0);
  // 60 frames of 1/60 s are 1 s of game time, or 50 steps of 0.02 s.
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
  Time::SetTimeScale(0.0f);
  runtime.loop().RunFrames(60, 1.0 / 60.0);
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5f);
  // The time scale is static state, so it is put back for whatever runs next.
  Time::SetTimeScale(1.0f);
}

TEST(FrameLoop, AFloatFrameTimeOfOneStepRunsOneStepEveryFrame) {
  Runtime runtime;
  int steps = 0, frames = 0, uneven = 0;
  runtime.loop().AddHook(FramePhase::FixedUpdate, 0, [&] { ++steps; });
  runtime.loop().AddHook(FramePhase::LateUpdate, 0, [&] {
    // Counts the frames after which steps and frames differ, so a skipped step made up for later
    // still fails.
    uneven += steps != ++frames;
  });
  runtime.loop().RunFrames(3000, 0.02f);  // 0.02f is a hair below the 0.02 s step
  EXPECT_EQ(steps, 3000);
  EXPECT_EQ(uneven, 0);
}

TEST(FrameLoop, SimulatedRealClockRunsDelayedCallsBeforeTheFrame) {
  Runtime runtime;
  auto clock = std::make_shared<SimulatedClock>();
  runtime.loop().SetSimulatedClock(clock);
  // The worker has no runtime to ask for the frame: it reads a count the frames keep.
  std::atomic<long> updates{0};
  runtime.loop().AddHook(FramePhase::Update, 0, [&] { ++updates; });
  std::atomic<double> firedAt{-1.0};
  std::atomic<long> frameAtFire{-1};
  DelayTask(0.5f, [&] {
    firedAt = clock->Now();
    frameAtFire = updates.load();
  });
  runtime.loop().RunFrames(60, 1.0 / 60.0);
  // It runs at the start of the first frame whose clock has passed half a second.
  EXPECT_GE(firedAt.load(), 0.5 - 1e-6);
  EXPECT_LT(firedAt.load(), 0.5 + 1.0 / 60.0);
  // Half a second is 30 frames at 60 per second; rounding may shift the call by one.
  EXPECT_NEAR(static_cast<double>(frameAtFire.load()), 30.0, 1.0);
}
