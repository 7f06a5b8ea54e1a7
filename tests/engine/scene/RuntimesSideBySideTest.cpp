// Two engine runtimes alive in one process, stepped in alternation, keep everything apart.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/DelayTask.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenTimeline.h"

using namespace Engine;

namespace {

// Frame counts turn into seconds through this step: 30 frames make 0.5 s and 6 frames make 0.1 s.
constexpr double kFrame = 1.0 / 60.0;

// Two runtimes on simulated clocks, the second made last (so current at first).
struct TwoRuntimes : ::testing::Test {
  std::shared_ptr<SimulatedClock> clockA = std::make_shared<SimulatedClock>();
  std::shared_ptr<SimulatedClock> clockB = std::make_shared<SimulatedClock>();
  Runtime a;
  Runtime b;

  TwoRuntimes() {
    // Each loop gets its own clock, so real-time readings and real-time delays move with the
    // frames a test runs and not with the wall clock.
    a.loop().SetSimulatedClock(clockA);
    b.loop().SetSimulatedClock(clockB);
  }

  /// Runs `work` with `runtime` current, as code outside the runtime's frames must.
  template <typename Work>
  static auto In(Runtime& runtime, Work work) {
    // The scope lasts until `work` has returned, then the runtime that was current before comes
    // back. Calls can therefore follow one another without resetting anything by hand.
    Runtime::Scope current(runtime);
    return work();
  }
};

}  // namespace

TEST_F(TwoRuntimes, EachFrameRunsWithItsOwnRuntimeCurrent) {
  ASSERT_TRUE(b.IsCurrent());
  const Runtime* seenInFrame = nullptr;
  // The hook stores an address instead of asserting, so a hook that never runs fails too: the
  // pointer would still be null.
  a.loop().AddHook(FramePhase::Update, 0, [&] { seenInFrame = &Runtime::Current(); });
  a.loop().Frame(kFrame);
  EXPECT_EQ(seenInFrame, &a);
  EXPECT_EQ(&Runtime::Current(), &b) << "the frame puts the previous runtime back";
  In(a, [&] { EXPECT_EQ(&Runtime::Current(), &a); });
  EXPECT_TRUE(b.IsCurrent());
}

TEST_F(TwoRuntimes, TimeAdvancesOnlyWithItsOwnFrames) {
  // Only b is slowed. If the scale were shared, a's 30 frames would give 0.25 s instead of 0.5 s.
  In(b, [] { Time::SetTimeScale(0.5f); });
  for (int i = 0; i < 30; ++i) {
    a.loop().Frame(kFrame);
    // True for i = 0, 3, ... 27, so b gets 10 frames while a gets 30.
    if (i % 3 == 0) b.loop().Frame(kFrame);
  }
  In(a, [] {
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-9);
  });
  In(b, [] {
    EXPECT_EQ(Time::frameCount(), 10);
    // Ten frames are about 0.1667 s. The half scale makes that 0.0833 s of game time, while
    // unscaled and real time keep the full amount.
    EXPECT_NEAR(Time::time(), 10 * kFrame * 0.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 10 * kFrame, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10 * kFrame, 1e-9);
  });
}

TEST_F(TwoRuntimes, InputScreenAndBackEndsAreEachRuntimesOwn) {
  auto hapticsA = std::make_shared<CountingHaptics>();
  In(a, [&] {
    Input::SetFrame({true, true, false, {10.0f, 20.0f}});
    Screen::SetSize(1080, 1920);
    Haptics::SetBackEnd(hapticsA);
    PersistentDataPath::SetOverride("/tmp/game-a");
    Haptics::Play(HapticTypes::Success);
  });
  // Nothing but the path is ever set for b, so these reads must show a fresh runtime's values: no
  // button down, a 540 by 960 screen and a back end of another type. The cast is on a pointer, so
  // a mismatch gives null and does not throw.
  In(b, [] {
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(dynamic_cast<CountingHaptics*>(&Haptics::BackEnd()), nullptr);
    PersistentDataPath::SetOverride("/tmp/game-b");
  });
  // Read again after b has set its own path, to show that the later override did not replace a's.
  In(a, [] {
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(PersistentDataPath::Get(), "/tmp/game-a");
  });
  EXPECT_EQ(hapticsA->Count(HapticTypes::Success), 1);
  In(b, [] { EXPECT_EQ(PersistentDataPath::Get(), "/tmp/game-b"); });
}

TEST_F(TwoRuntimes, TweensAndDelayedCallsRunOnTheirOwnTimeline) {
  int callsA = 0, callsB = 0;
  float valueB = 0.0f;
  In(a, [&] { TweenTimeline::Current().DelayedCall(0.1f, [&] { ++callsA; }); });
  In(b, [&] {
    TweenTimeline::Current().DelayedCall(0.1f, [&] { ++callsB; });
    TweenTimeline::Current().Value(0.0f, 1.0f, 1.0f, [&](float v) { valueB = v; }).SetEase(Ease::Linear);
  });
  // Three frames are 0.05 s, short of b's 0.1 s delay; a's ten frames are about 0.167 s, past its
  // own. On a shared timeline b would have had 13 frames and its call would have run.
  b.loop().RunFrames(3, kFrame);
  a.loop().RunFrames(10, kFrame);
  EXPECT_EQ(callsA, 1);
  EXPECT_EQ(callsB, 0) << "only b's own frames advance b's timeline";
  EXPECT_GT(valueB, 0.0f);
  // The tween is linear from 0 to 1 over one second, so its value equals the elapsed time: at most
  // 0.05 here, against about 0.217 if a's frames counted.
  EXPECT_LE(valueB, 3 * kFrame + 1e-4) << "a's frames must not move b's tween";
  In(a, [] { EXPECT_EQ(TweenTimeline::Current().runningCount(), 0); });
  // The delayed call still waiting and the unfinished value tween are the two.
  In(b, [] { EXPECT_EQ(TweenTimeline::Current().runningCount(), 2); });
}

TEST_F(TwoRuntimes, PostedWorkAndRealTimeCallsGoToTheRuntimeThatAskedForThem) {
  // Atomic, so that a delayed call made from a worker thread can raise them without a data race.
  // The posted work runs inside a's frames and needs only a plain int.
  std::atomic<int> realA{0}, realB{0};
  int postedA = 0;
  In(a, [&] {
    Dispatcher::Main().Post([&] { ++postedA; });
    DelayTask(0.5f, [&] { ++realA; });
  });
  In(b, [&] { DelayTask(0.5f, [&] { ++realB; }); });
  b.loop().RunFrames(60, kFrame);
  EXPECT_EQ(postedA, 0) << "b's frames drain only b's dispatcher";
  EXPECT_EQ(realA.load(), 0) << "b's clock does not move a's delayed calls";
  EXPECT_EQ(realB.load(), 1);
  // 29 frames are 0.483 s, just under the delay, and the two after them reach 0.517 s. Stopping at
  // exactly 30 would leave the result to rounding.
  a.loop().RunFrames(29, kFrame);
  EXPECT_EQ(postedA, 1);
  EXPECT_EQ(realA.load(), 0);
  a.loop().RunFrames(2, kFrame);
  EXPECT_EQ(realA.load(), 1);
}

TEST_F(TwoRuntimes, ASceneLoadAskedFromOutsideItsFramesWaitsForItsOwnRuntime) {
  a.scenes().SetSceneSource([](const std::string& name, Scene&) { return name == "Track"; });
  ASSERT_TRUE(b.IsCurrent());
  // The load is asked through a's own scene manager while b is current, so it must be tied to the
  // manager and not to the current runtime.
  Async<Scene*> load = a.scenes().LoadSceneAsync("Track", LoadSceneMode::Additive);
  b.loop().RunFrames(2, kFrame);
  EXPECT_FALSE(load.IsDone()) << "b's frames do not run a's scene loads";
  a.loop().Frame(kFrame);
  ASSERT_TRUE(load.IsDone());
  EXPECT_EQ(load.Result(), a.scenes().GetSceneByName("Track"));
}

TEST(RuntimeCurrent, AFacadeWithoutARuntimeSaysWhatIsMissing) {
  // A worker thread (like the delayed-call worker) has no current runtime, even while one lives.
  Runtime runtime;
  std::string message;
  // The error is caught inside the thread, since one that escaped would end the process. Joining
  // at once keeps the captured `message` alive and makes it ready to read.
  std::thread([&] {
    try {
      (void)Time::deltaTime();
    } catch (const Error& e) {
      message = e.what();
    }
  }).join();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. An
  // empty message, left when nothing was thrown, fails it.
  EXPECT_EQ(message.rfind("No engine runtime: create an Engine::Runtime", 0), 0u) << message;
}

TEST(RuntimeCurrent, ARuntimeGoneLeavesNoneCurrentAndTheNextStartsFresh) {
  {
    Runtime first;
    Screen::SetSize(100, 200);
    Time::SetTimeScale(0.0f);
  }
  EXPECT_FALSE(Runtime::HasCurrent());
  EXPECT_THROW((void)Screen::width(), Error);
  Runtime second;
  // Neither the 100 by 200 screen nor the zero time scale set under the first runtime carries
  // over.
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}
