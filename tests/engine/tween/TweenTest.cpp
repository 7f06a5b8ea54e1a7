/*
 * Runs tweens through simulated game frames and checks the values, callbacks and handles they
 * leave behind. Apart from the last test, which builds its own Runtime, the tests share the
 * fixture's timeline: they make an object, start a tween on it, advance by a number of frames or
 * to a game time, then compare. Sixty frames make one second, and progress is linear unless a test
 * sets an ease, so a one-second tween is half done after 30 frames. Callbacks mostly report by
 * writing to captured locals, which must therefore outlive the tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenFixture.h"

using namespace Engine;
using Engine::TweenTests::ExpectNear;
using Engine::TweenTests::TweenFixture;

namespace {

// The start and read members are plain function pointers, so the lambdas in the table cannot
// capture anything. The half value is expected after 30 frames and the end value after 60.
struct TransformCase {
  const char* name;
  Tween (*start)(TweenTimeline&, Transform&);
  Vector3 (*read)(const Transform&);
  Vector3 half, end;
};

Vector3 WorldPosition(const Transform& t) { return t.position(); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition(); }
Vector3 WorldEuler(const Transform& t) { return t.eulerAngles(); }
Vector3 LocalEuler(const Transform& t) { return t.localEulerAngles(); }
Vector3 LocalScale(const Transform& t) { return t.localScale(); }

// The tweened object sits at local (0, 1, 2) under a parent at (10, 0, 0) turned 90° about y,
// so it starts at world (12, 1, 0) with world rotation (0, 90, 0). Each tween lasts 1 s.
const TransformCase kTransformCases[] = {
    {"Move", [](TweenTimeline& tl, Transform& t) { return tl.Move(t, {20, 4, 0}, 1); }, WorldPosition,
     {16, 2.5f, 0}, {20, 4, 0}},
    {"MoveX", [](TweenTimeline& tl, Transform& t) { return tl.MoveX(t, 14, 1); }, WorldPosition, {13, 1, 0},
     {14, 1, 0}},
    {"LocalMove", [](TweenTimeline& tl, Transform& t) { return tl.LocalMove(t, {4, 5, 2}, 1); }, LocalPosition,
     {2, 3, 2}, {4, 5, 2}},
    {"LocalMoveZ", [](TweenTimeline& tl, Transform& t) { return tl.LocalMoveZ(t, -2, 1); }, LocalPosition,
     {0, 1, 0}, {0, 1, -2}},
    {"Rotate", [](TweenTimeline& tl, Transform& t) { return tl.Rotate(t, Vector3(0, 180, 0), 1); }, WorldEuler,
     {0, 135, 0}, {0, 180, 0}},
    {"LocalRotate the short way",
     [](TweenTimeline& tl, Transform& t) { return tl.LocalRotate(t, Vector3(0, 0, 270), 1); }, LocalEuler,
     {0, 0, 315}, {0, 0, 270}},
    {"LocalRotate through the angles",
     [](TweenTimeline& tl, Transform& t) {
       // FastBeyond360 interpolates the angles as written, so halfway from 0 to 270 is 135. The
       // default mode takes the shorter turn of -90 instead, whose half, -45, reads as 315.
       return tl.LocalRotate(t, Vector3(0, 0, 270), 1, RotateMode::FastBeyond360);
     },
     LocalEuler, {0, 0, 135}, {0, 0, 270}},
    {"Scale", [](TweenTimeline& tl, Transform& t) { return tl.Scale(t, 3.0f, 1); }, LocalScale, {2, 2, 2},
     {3, 3, 3}},
    {"ScaleX", [](TweenTimeline& tl, Transform& t) { return tl.ScaleX(t, 0, 1); }, LocalScale, {0.5f, 1, 1},
     {0, 1, 1}},
};

// Lets a test run code in the Update phase, which comes before the tween phase of the same frame.
// The check matters because calling an empty std::function throws.
struct Spawner : Component {
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

}  // namespace

TEST_F(TweenFixture, TransformTweensProgressWithGameTimeAndLandOnTheirTargets) {
  for (const TransformCase& c : kTransformCases) {
    SCOPED_TRACE(c.name);
    Transform& parent = Make("parent", {10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& t = Make("stick", {0, 1, 2}, &parent);
    int completed = 0;
    // The counter belongs to this pass of the loop and is captured by reference, so the tween has
    // to be over before the pass ends.
    Tween tween = c.start(tweens, t).OnComplete([&] { ++completed; });
    Frames(30);
    ExpectNear(c.read(t), c.half, 2e-3f);
    EXPECT_TRUE(tween.isActive());
    Frames(30);
    ExpectNear(c.read(t), c.end, 2e-3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.isActive());
    // Extra frames after the end show that the completion callback does not fire a second time.
    Frames(10);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenFixture, ValueTweensFeedTheirSetter) {
  // Starts outside the range 0 to 10, so a setter that is not called cannot pass for a tweened
  // value.
  float f = -1;
  Vector3 v;
  Color c;
  tweens.Value(0.0f, 10.0f, 1, [&](float x) { f = x; });
  tweens.Value(Vector3(0, 0, 0), Vector3(2, 4, 6), 1, [&](Vector3 x) { v = x; });
  tweens.Value(Color::clear, Color::white, 1, [&](Color x) { c = x; });
  Frames(30);
  EXPECT_NEAR(f, 5.0f, 1e-4f);
  ExpectNear(v, {1, 2, 3});
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  Frames(30);
  // The end values are compared exactly: the last step has to hand over the target itself, with no
  // rounding left from interpolation.
  EXPECT_EQ(f, 10.0f);
  EXPECT_EQ(v, Vector3(2, 4, 6));
  EXPECT_EQ(c, Color::white);
  // A missing setter is refused when the tween is made, not at its first step.
  EXPECT_THROW(tweens.Value(0.0f, 1.0f, 1, nullptr), Error);
}

TEST_F(TweenFixture, AGetterTweenStartsFromTheValueWhenItsDelayEnds) {
  // The loading bar animates "from its current value": the value may change during the delay.
  float slider = 0.0f;
  // The delay ends at 0.5 s, when the slider is at 0.6. Half a second later it has covered half of
  // the remaining 0.4 and stands at 0.8; a start read at creation would give 0.5.
  tweens.To([&] { return slider; }, [&](float x) { slider = x; }, 1.0f, 1).SetDelay(0.5f);
  RunUntil(0.25);
  slider = 0.6f;
  RunUntil(1.0);
  EXPECT_NEAR(slider, 0.8f, 1e-4f);
  RunUntil(1.5);
  EXPECT_EQ(slider, 1.0f);
}

TEST_F(TweenFixture, ATransformTweenTakesItsStartWhenItsDelayEnds) {
  Transform& t = Make("t");
  tweens.LocalMoveX(t, 10, 1).SetDelay(0.5f);
  RunUntil(0.25);
  t.SetLocalPosition({2, 0, 0});
  RunUntil(0.5);
  // No progress has been made at the moment the delay ends, so x is still the 2 set during the
  // wait. At 1.0 s it is 2 + 8 × 0.5 = 6, where a start of 0 would give 5.
  EXPECT_EQ(t.localPosition().x, 2.0f);
  RunUntil(1.0);
  EXPECT_NEAR(t.localPosition().x, 6.0f, 1e-4f);
  RunUntil(1.5);
  EXPECT_EQ(t.localPosition().x, 10.0f);
}

TEST_F(TweenFixture, ProgressFollowsTheTimeScaleUnlessTheTweenIsUnscaled) {
  Transform& scaled = Make("scaled");
  Transform& unscaled = Make("unscaled");
  tweens.LocalMoveX(scaled, 10, 1);
  tweens.LocalMoveX(unscaled, 10, 1).SetUnscaled();
  // Set after both tweens were made, so the scale has to act on tweens that are already running.
  Time::SetTimeScale(0.5f);
  Frames(60);  // one second of frames, half a second of game time
  EXPECT_NEAR(scaled.localPosition().x, 5.0f, 1e-4f);
  EXPECT_EQ(unscaled.localPosition().x, 10.0f);
  // With the scale at zero game time stands still, and another 60 frames leave the scaled tween at
  // 5.
  Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_NEAR(scaled.localPosition().x, 5.0f, 1e-4f);
}

TEST_F(TweenFixture, EasesAndCurvesShapeTheProgress) {
  Transform& quad = Make("quad");
  Transform& back = Make("back");
  Transform& icon = Make("icon");
  icon.SetLocalScale(Vector3::one);
  tweens.LocalMoveX(quad, 10, 1).SetEase(Ease::InQuad);
  tweens.LocalMoveX(back, 10, 1).SetEase(Ease::OutBack);
  tweens.Scale(icon, 0.0f, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  Frames(15);
  // After a quarter of the time the curve gives 3 × 0.25² - 2 × 0.25³ = 0.15625, taken off a scale
  // that runs from 1 down to 0.
  EXPECT_NEAR(icon.localScale().x, 1.0f - 0.15625f, 1e-4f);
  Frames(15);
  // InQuad squares the progress: 0.5² = 0.25 of the 10 units.
  EXPECT_NEAR(quad.localPosition().x, 2.5f, 1e-4f);
  EXPECT_NEAR(back.localPosition().x, 10.876975f, 1e-3f);  // overshoots on the way
  Frames(30);
  // However far OutBack overshoots, it must land exactly on the target.
  EXPECT_EQ(back.localPosition().x, 10.0f);
  EXPECT_EQ(icon.localScale(), Vector3::zero);
}

TEST_F(TweenFixture, AZeroDurationTweenCompletesAtTheNextUpdateNotAtOnce) {
  Transform& body = Make("body", {3, 0, 5});
  bool done = false;
  tweens.MoveX(body, 0, 0).OnComplete([&] { done = true; });
  // Making the tween changes nothing yet, so a caller can still attach callbacks to a tween of
  // zero length before it completes.
  EXPECT_EQ(body.position().x, 3.0f);
  EXPECT_FALSE(done);
  Frames(1);
  // MoveX writes only x; the z of 5 stays.
  EXPECT_EQ(body.position(), Vector3(0, 0, 5));
  EXPECT_TRUE(done);
}

TEST_F(TweenFixture, TimeCountsFromTheMomentATweenIsMade) {
  // Made in the Update of frame 10: the move of duration 0 completes in that frame's tween
  // phase, the half-second call fires in frame 40 (game time 10/60 + 0.5).
  Transform& body = Make("body", {3, 0, 0});
  // No frame has the number -1, so a callback that did not run fails the comparison.
  long movedInFrame = -1, calledInFrame = -1;
  Spawner& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
  spawner.onUpdate = [&] {
    // Without this guard each Update would make another pair of tweens and overwrite the recorded
    // frames.
    if (Time::frameCount() != 10) return;
    tweens.MoveX(body, 0, 0).OnComplete([&] { movedInFrame = Time::frameCount(); });
    tweens.DelayedCall(0.5f, [&] { calledInFrame = Time::frameCount(); });
  };
  Frames(60);
  EXPECT_EQ(movedInFrame, 10);
  EXPECT_EQ(calledInFrame, 40);
}

TEST_F(TweenFixture, LoopsRestartOrComeBackAndForeverNeverCompletes) {
  Transform& restart = Make("restart");
  Transform& yoyo = Make("yoyo");
  Transform& forever = Make("forever");
  int restartDone = 0, yoyoDone = 0;
  // The loop count is the total number of passes, so this tween ends after 2 s.
  tweens.LocalMoveX(restart, 10, 1).SetLoops(2).OnComplete([&] { ++restartDone; });
  tweens.LocalMoveX(yoyo, 10, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
  Tween endless = tweens.LocalMoveX(forever, 10, 1).SetLoops(-1, LoopType::Yoyo);
  RunUntil(1.25);
  // At 1.25 s both are a quarter into the second pass: the restarting one is at 2.5 again, the
  // yoyo on its way back at 10 - 2.5 = 7.5.
  EXPECT_NEAR(restart.localPosition().x, 2.5f, 1e-3f);
  EXPECT_NEAR(yoyo.localPosition().x, 7.5f, 1e-3f);
  RunUntil(2.0);
  EXPECT_EQ(restart.localPosition().x, 10.0f);
  // An even number of yoyo passes ends where the tween began.
  EXPECT_EQ(yoyo.localPosition().x, 0.0f);
  EXPECT_EQ(restartDone, 1);
  EXPECT_EQ(yoyoDone, 1);
  RunUntil(3.25);
  EXPECT_NEAR(forever.localPosition().x, 7.5f, 1e-3f);  // fourth pass, on its way back
  EXPECT_TRUE(endless.isActive());
  // Completing a forever tween finishes the pass it is in.
  endless.Complete();
  EXPECT_EQ(forever.localPosition().x, 0.0f);
  EXPECT_FALSE(endless.isActive());
}

TEST_F(TweenFixture, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    float x;
    int callbacks;
  };
  // A plain kill leaves x at 5 and skips the callback; a kill that completes moves x to 10 and
  // runs it once.
  for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
    SCOPED_TRACE(c.complete);
    Transform& t = Make("t");
    int callbacks = 0;
    Tween tween = tweens.LocalMoveX(t, 10, 1).OnComplete([&] { ++callbacks; });
    Frames(30);
    tween.Kill(c.complete);
    EXPECT_NEAR(t.localPosition().x, c.x, 1e-4f);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_FALSE(tween.isActive());
    // A tween still alive would reach 10 in these frames, so the unchanged value shows that the
    // kill took it off the timeline.
    Frames(60);
    tween.Kill(true);  // a finished handle does nothing
    EXPECT_NEAR(t.localPosition().x, c.x, 1e-4f);
    EXPECT_EQ(callbacks, c.callbacks);
  }
}

TEST_F(TweenFixture, CompletingATweenThatIsStillWaitingJumpsToItsEnd) {
  Transform& t = Make("t", {1, 0, 0});
  bool done = false;
  Tween tween = tweens.LocalMoveX(t, 10, 1).SetDelay(2).OnComplete([&] { done = true; });
  Frames(5);
  // Only 5 frames of the 2 s delay have passed, so the tween has not begun to move, yet completing
  // it sets the end value and runs the callback.
  tween.Complete();
  EXPECT_EQ(t.localPosition().x, 10.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenFixture, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  Tween old = tweens.DelayedCall(5, [] {});
  old.Kill();
  Frames(1);  // the slot is free again
  bool ran = false;
  Tween fresh = tweens.DelayedCall(0.5f, [&] { ran = true; });
  old.Kill();
  // If these calls reached the new tween, the longer delay would hold it back past 0.6 s and its
  // callback would report a failure.
  old.SetDelay(10).OnComplete([] { FAIL() << "a stale handle reached a live tween"; });
  EXPECT_FALSE(old.isActive());
  EXPECT_TRUE(fresh.isActive());
  // A default-made handle refers to no tween: it is inactive, and killing it has no effect.
  EXPECT_FALSE(Tween().isActive());
  Tween().Kill();
  RunUntil(0.6);
  EXPECT_TRUE(ran);
}

TEST_F(TweenFixture, KillsEveryTweenOfATargetOrAnId) {
  GameObject& a = Make("a").gameObject();
  Transform& b = Make("b");
  Transform& c = Make("c");
  float panel = 0;
  int bDone = 0;
  tweens.LocalMove(a.transform(), {5, 0, 0}, 1);
  tweens.Scale(a.transform(), 2.0f, 1);
  // A value tween has no object of its own; the target set here is what lets a kill by object find
  // it, making three for this object.
  tweens.Value(0.0f, 1.0f, 1, [&](float x) { panel = x; }).SetTarget(a);
  tweens.LocalMove(b, {5, 0, 0}, 1).OnComplete([&] { ++bDone; });
  Tween byId = tweens.LocalMove(c, {5, 0, 0}, 1).SetId(7);
  Frames(30);
  EXPECT_EQ(tweens.Kill(a), 3);
  // With completion asked for, the kill jumps to the end value and runs the callback. The return
  // value counts the tweens ended.
  EXPECT_EQ(tweens.Kill(b, true), 1);
  EXPECT_EQ(b.localPosition().x, 5.0f);
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(tweens.KillById(8), 0);
  EXPECT_TRUE(byId.isActive());
  EXPECT_EQ(tweens.KillById(7), 1);
  EXPECT_EQ(tweens.runningCount(), 0);
  // Run on to show that the killed tweens stay at their halfway values.
  Frames(30);
  EXPECT_NEAR(a.transform().localPosition().x, 2.5f, 1e-4f);
  EXPECT_NEAR(panel, 0.5f, 1e-4f);
  EXPECT_NEAR(c.localPosition().x, 2.5f, 1e-4f);
}

TEST_F(TweenFixture, TweensOfADestroyedObjectStopWithoutEffect) {
  Transform& parent = Make("parent");
  Transform& child = Make("child", {}, &parent);
  Transform& lone = Make("lone");
  // An empty component, so that a tween can be tied to a component and lose its target while the
  // game object lives on.
  struct Probe : Component {};
  Probe& probe = Make("probe").gameObject().AddComponent<Probe>();
  int callbacks = 0, sets = 0;
  Tween childMove = tweens.LocalMoveX(child, 10, 1).OnComplete([&] { ++callbacks; });
  Tween loneMove = tweens.LocalMoveX(lone, 10, 1).OnComplete([&] { ++callbacks; });
  Tween waiting = tweens.Scale(lone, 2.0f, 1).SetDelay(5).OnComplete([&] { ++callbacks; });
  Tween value = tweens.Value(0.0f, 1.0f, 1, [&](float) { ++sets; }).SetTarget(probe).OnComplete([&] { ++callbacks; });
  Frames(30);
  Destroy(&parent.gameObject());  // takes the child with it at the end of the frame
  Destroy(&probe);
  // From here on the reference to this transform dangles, and the other destroyed objects follow
  // at the end of the frame, so the checks below go through the handles only.
  DestroyImmediate(&lone.gameObject());  // freed at once, before the next tween update
  int setsBefore = sets;
  Frames(60);
  EXPECT_FALSE(childMove.isActive());
  EXPECT_FALSE(loneMove.isActive());
  EXPECT_FALSE(waiting.isActive());
  EXPECT_FALSE(value.isActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_LE(sets, setsBefore + 1);  // at most the frame before the probe went
  EXPECT_EQ(tweens.runningCount(), 0);
}

TEST_F(TweenFixture, CallbacksMayMakeKillAndCompleteTweensDuringTheUpdate) {
  std::vector<Transform*> made;
  std::vector<Tween> spawned;
  int victimRan = 0;
  // Declared before the callback that captures it by reference and assigned further down. Both
  // calls are due at 0.5 s, and the one made first runs first, killing this one in the same
  // update.
  Tween victim;
  tweens.DelayedCall(0.5f, [&] {
    for (int k = 0; k < 300; ++k) {  // enough to move the pool in memory
      made.push_back(&Make("spawned"));
      spawned.push_back(tweens.LocalMoveX(*made.back(), 1, 1));
    }
    victim.Kill();
  });
  victim = tweens.DelayedCall(0.5f, [&] { ++victimRan; });
  Transform& self = Make("self");
  int selfDone = 0;
  Tween selfComplete = tweens.LocalMoveX(self, 10, 1).OnComplete([&] { ++selfDone; });
  // Attached in a separate statement because the callback uses the handle, which must be assigned
  // first. The condition is met around frame 24, where x is 10 × 24 / 60 = 4.
  selfComplete.OnUpdate([&] {
    if (self.localPosition().x >= 4.0f) selfComplete.Complete();  // from inside its own update
  });
  RunUntil(0.5);
  EXPECT_EQ(victimRan, 0);
  EXPECT_EQ(self.localPosition().x, 10.0f);
  EXPECT_EQ(selfDone, 1);
  // Tweens made by a callback start with the next frame.
  EXPECT_EQ(made.front()->localPosition().x, 0.0f);
  Frames(1);
  EXPECT_NEAR(made.front()->localPosition().x, 1.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(made.back()->localPosition().x, 1.0f / 60.0f, 1e-4f);
  // Just the spawned moves remain; both delayed calls and the self-completing move are over.
  EXPECT_EQ(tweens.runningCount(), 300);
}

TEST_F(TweenFixture, ClearStopsEverythingEvenFromACallback) {
  Transform& t = Make("t");
  int later = 0;
  // Made before the clearing call, so it takes its step in that frame first and stops at 5 rather
  // than at the 4.83 of the frame before.
  tweens.LocalMoveX(t, 10, 1);
  tweens.DelayedCall(0.5f, [&] { tweens.Clear(); });
  tweens.DelayedCall(0.5f, [&] { ++later; });
  RunUntil(1.0);
  EXPECT_EQ(later, 0);
  EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-4f);
  EXPECT_EQ(tweens.runningCount(), 0);
  // The timeline stays usable after being cleared: a new call made at 1.0 s fires before 1.2 s.
  bool ran = false;
  tweens.DelayedCall(0.1f, [&] { ran = true; });
  RunUntil(1.2);
  EXPECT_TRUE(ran);
}

TEST_F(TweenFixture, AnErrorInACallbackIsLoggedAndTheOthersRunOn) {
  LogCapture capture;
  int ran = 0;
  tweens.DelayedCall(0.1f, [] { throw Error("coin callback failed"); });
  tweens.DelayedCall(0.1f, [&] { ++ran; });
  // Both calls fall due in the same update, so the error thrown by the first must be caught for
  // each callback separately if the second is to run.
  RunUntil(0.1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "coin callback failed"));
  EXPECT_EQ(ran, 1);
}

TEST(TweenTimeline, IsTheRuntimesModuleAndEasesWithOutQuadByDefault) {
  Tween fromEarlierRuntime;
  {
    Runtime runtime;
    TweenTimeline& timeline = TweenTimeline::Current();
    EXPECT_EQ(&timeline, &runtime.Module<TweenTimeline>());
    EXPECT_EQ(timeline.defaultEase(), Ease::OutQuad);
    Transform& t = GameObject::Create("t").transform();
    timeline.LocalMoveX(t, 10, 1);
    runtime.loop().RunFrames(30, 1.0 / 60.0);
    // OutQuad at half time gives 1 - 0.5² = 0.75 of the way.
    EXPECT_NEAR(t.localPosition().x, 7.5f, 1e-4f);
    fromEarlierRuntime = timeline.DelayedCall(5, [] {});
  }
  Runtime next;
  Tween fresh = TweenTimeline::Current().DelayedCall(5, [] {});
  // The handle outlives the runtime it came from. It must neither count as active nor reach a
  // tween of the new runtime's timeline.
  EXPECT_FALSE(fromEarlierRuntime.isActive());
  fromEarlierRuntime.Kill();
  EXPECT_TRUE(fresh.isActive());
}
