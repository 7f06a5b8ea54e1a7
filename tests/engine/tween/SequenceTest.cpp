/*
 * Plays sequences of tweens, delays and callbacks frame by frame and compares the positions
 * reached and a log of named, timed events with what the layout predicts. The tests follow a
 * sequence through its life: building, playing, looping, early completion, loss of a target and
 * reuse of its storage. Expected values read as plain fractions because the fixture's default ease
 * is linear, and the log holds game time, which includes any delay before the sequence starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenFixture.h"

using namespace Engine;
using Engine::TweenTests::TweenFixture;

namespace {

using Log = std::vector<std::pair<std::string, float>>;

// Entries must match in name and order, with times within 1e-4 s. The size check returns from this
// helper before an index could run past the shorter list, but the calling test goes on.
void ExpectLog(const Log& actual, const Log& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].first, expected[i].first);
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-4f) << actual[i].first;
  }
}

}  // namespace

TEST_F(TweenFixture, ASequencePlacesTweensDelaysAndCallbacksOnItsTimeLine) {
  Transform& stick = Make("stick");
  float glow = 0;
  Sequence s = tweens.CreateSequence();
  s.InsertCallback(0, Note("start"))
      .Append(tweens.LocalMoveX(stick, 10, 1))                         // 0 .. 1
      .Join(tweens.ScaleX(stick, 2, 0.5f))                             // 0 .. 0.5
      .AppendInterval(0.5f)                                            // .. 1.5
      .AppendCallback(Note("mid"))                                     // 1.5
      .Append(tweens.LocalMoveX(stick, 4, 0.5f).SetDelay(0.25f))       // waits, then 1.75 .. 2.25
      .Insert(0.25f, tweens.Value(0.0f, 1.0f, 0.5f, [&](float v) { glow = v; }));  // 0.25 .. 0.75
  // The delay moves the whole line by half a second, so game time is sequence time plus 0.5. It is
  // not part of the duration: 1 + 0.5 + 0.25 + 0.5 = 2.25.
  s.SetDelay(0.5f).OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.duration(), 2.25f);

  RunUntil(0.25);  // the sequence's own delay
  EXPECT_TRUE(log.empty());
  RunUntil(1.0);   // half a second in
  // Half of the one-second move is done, the joined scale has just ended, and the inserted value
  // is (0.5 - 0.25) / 0.5 = 0.5 of the way.
  EXPECT_NEAR(stick.localPosition().x, 5.0f, 1e-3f);
  EXPECT_EQ(stick.localScale().x, 2.0f);
  EXPECT_NEAR(glow, 0.5f, 1e-3f);
  RunUntil(2.0);
  EXPECT_EQ(stick.localPosition().x, 10.0f);
  EXPECT_EQ(glow, 1.0f);
  RunUntil(2.25);  // the second move waits out its own delay
  EXPECT_EQ(stick.localPosition().x, 10.0f);
  RunUntil(2.5);   // and starts from where the first one ended
  // Sequence time is 2.0, half-way through the move from 10 to 4. Had the start been read when the
  // tween was made, it would run from 0 and give 2.
  EXPECT_NEAR(stick.localPosition().x, 7.0f, 1e-3f);
  EXPECT_TRUE(s.isActive());
  RunUntil(2.75);
  EXPECT_EQ(stick.localPosition().x, 4.0f);
  EXPECT_FALSE(s.isActive());
  ExpectLog(log, {{"start", 0.5f}, {"mid", 2.0f}, {"done", 2.75f}});
}

TEST_F(TweenFixture, TweensInASequenceRunTheirOwnCompletionsInOrder) {
  // The vault's landing: move back, then turn back, then the pole may be used again.
  Transform& stick = Make("stick", {0, 0, 3});
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.LocalMove(stick, {0.1f, 0.2f, 0.4f}, 0.2f).OnComplete(Note("moved")))
      .Append(tweens.LocalRotate(stick, Vector3(-90, 90, 0), 0.2f).OnComplete(Note("turned")))
      .AppendCallback(Note("canJump"));
  RunUntil(0.5);
  // The last two share the time 0.4, so their order is what matters: a tween's own completion runs
  // before the callback appended after it.
  ExpectLog(log, {{"moved", 0.2f}, {"turned", 0.4f}, {"canJump", 0.4f}});
}

TEST_F(TweenFixture, CompletingASequenceRunsWhatIsLeftInOrder) {
  Transform& t = Make("t");
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Note("a"))
      .Append(tweens.LocalMoveX(t, 10, 1).OnComplete(Note("move")))
      .AppendCallback(Note("b"))
      .AppendInterval(1);
  s.OnComplete(Note("done"));
  RunUntil(0.5);
  // Jumps to the end at 0.5 s: the move finishes, the interval is skipped, and the remaining
  // callbacks all carry that same time. "a" has already run and is not repeated.
  s.Complete();
  EXPECT_EQ(t.localPosition().x, 10.0f);
  // "a" sits at time 0 and runs at the first update, one frame in.
  ExpectLog(log, {{"a", 1.0f / 60.0f}, {"move", 0.5f}, {"b", 0.5f}, {"done", 0.5f}});
}

TEST_F(TweenFixture, ALoopingSequenceRewindsOrPlaysBackAndCallsOnlyForward) {
  struct Case {
    LoopType type;
    float atOneAndAQuarter;
    float atTheEnd;
    int calls;
  };
  // A quarter into the second pass, Restart has moved forward again to 2.5 while Yoyo has come
  // back from 10 to 7.5. Yoyo's callback runs once, as its second pass goes backwards.
  for (Case c : {Case{LoopType::Restart, 2.5f, 10.0f, 2}, Case{LoopType::Yoyo, 7.5f, 0.0f, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Both cases share one timeline whose clock keeps running, so times are measured from each
    // case's own start.
    double start = Time::Mutable().time;
    Transform& t = Make("t");
    int calls = 0;
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.LocalMoveX(t, 10, 1)).AppendCallback([&] { ++calls; });
    s.SetLoops(2, c.type);
    RunUntil(start + 1.25);
    EXPECT_NEAR(t.localPosition().x, c.atOneAndAQuarter, 1e-3f);
    RunUntil(start + 2.0);
    EXPECT_NEAR(t.localPosition().x, c.atTheEnd, 1e-4f);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(s.isActive());
  }
}

TEST_F(TweenFixture, ASequenceStopsWithoutEffectWhenOneOfItsTargetsIsDestroyed) {
  Transform& coin = Make("coin");
  Transform& other = Make("other");
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.LocalMoveX(coin, 10, 1))
      .AppendCallback(Note("arrived"))
      .Append(tweens.LocalMoveX(other, 10, 1));
  s.OnComplete(Note("done"));
  // A value tween bound to a panel object counts as well.
  GameObject& panel = Make("panel").gameObject();
  float fill = 0;
  Sequence bar = tweens.CreateSequence();
  bar.Append(tweens.Value(0.0f, 1.0f, 1, [&](float v) { fill = v; }).SetTarget(panel))
      .AppendCallback(Note("filled"));
  RunUntil(0.5);
  DestroyImmediate(&coin.gameObject());
  DestroyImmediate(&panel);
  // Taken as read, since what counts is that the value stops moving, not where it stopped.
  float fillBefore = fill;
  // Well past the planned ends at 2 s and 1 s, so any callback or move still pending would have
  // shown. `other` was alive throughout, yet its move never begins because the sequence ended as a
  // whole.
  RunUntil(3.0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(other.localPosition().x, 0.0f);
  EXPECT_EQ(fill, fillBefore);
  EXPECT_FALSE(s.isActive());
  EXPECT_FALSE(bar.isActive());
}

TEST_F(TweenFixture, ASequenceIsBuiltBeforeItStartsFromTweensThatHaveNot) {
  Transform& t = Make("t");
  Tween running = tweens.LocalMoveX(t, 1, 1);
  Tween forever = tweens.LocalMoveX(t, 1, 1).SetLoops(-1);
  // One frame sets both tweens playing, which is what makes `running` unfit to be appended below.
  Frames(1);
  Sequence s = tweens.CreateSequence();
  EXPECT_THROW(s.Append(running), Error);     // already playing
  EXPECT_THROW(s.Append(Tween()), Error);     // nothing
  EXPECT_THROW(s.Append(s), Error);           // itself
  Tween fresh = tweens.LocalMoveX(t, 2, 1);
  Tween loops = tweens.DelayedCall(1, [] {}).SetLoops(-1);
  EXPECT_THROW(s.Append(loops), Error);       // forever has no end to append after
  // The refused appends above must leave the sequence usable, so a valid one still goes in.
  s.Append(fresh);
  EXPECT_THROW(tweens.CreateSequence().Append(fresh), Error);  // already in a sequence
  EXPECT_THROW(fresh.SetDelay(1), Error);     // its place is fixed
  {
    LogCapture capture;
    fresh.Kill();  // driven by its sequence: refused
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kill the sequence"));
    EXPECT_TRUE(fresh.isActive());
  }
  // The first update starts the sequence, and from then on its layout is closed.
  Frames(1);
  EXPECT_THROW(s.AppendInterval(1), Error);   // started
  running.Kill();
  forever.Kill();
  s.Kill();
  // Killing the sequence ends the tween inside it, which could not be killed on its own.
  EXPECT_FALSE(fresh.isActive());
}

// A finished sequence's slot may go to any tween; its entries' storage goes to the next
// sequence, whichever slot that one takes.
TEST_F(TweenFixture, ASequenceMadeAfterAnotherEndedBuildsWithoutAllocating) {
  Transform& stick = Make("stick");
  auto build = [&] {
    Sequence s = tweens.CreateSequence();
    s.Append(tweens.LocalMoveX(stick, 1, 0.1f)).Append(tweens.LocalMoveX(stick, 2, 0.1f)).Join(tweens.ScaleX(stick, 2, 0.1f));
    return s;
  };
  // This first build may allocate. It has to finish before the second starts, because its storage
  // is what the second one reuses.
  Sequence first = build();
  RunUntil(0.5);
  ASSERT_FALSE(first.isActive());
  std::size_t allocations = 0;
  Sequence second;
  {
    // The counter lives just long enough to cover the build, which keeps allocations made by the
    // test's own checks out of the count.
    AllocationCount count;
    second = build();
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_TRUE(second.isActive());
  // The second sequence starts at 0.5 s and lasts 0.2 s, two moves of 0.1 s with the scale beside
  // the second, so it has ended well before this.
  RunUntil(1.0);
  EXPECT_EQ(stick.localPosition().x, 2.0f) << "the second sequence played through";
  EXPECT_EQ(tweens.runningCount(), 0);
}
