/*
 * Checks delayed actions at three levels: DelayScheduler driven directly, the DelayTask call over
 * a RuntimeContext, and DelayAsync, whose continuation comes back through the dispatcher. Most
 * tests hold a SimulatedClock, move it with Advance and then call RunDue, which has the worker
 * thread run what is due and returns once that is done, so the results can be read straight after.
 * The two tests on a real clock have no such meeting point and poll an atomic counter instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Async.h"
#include "engine/core/DelayAsync.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/DelayTask.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

using namespace Engine;

TEST(DelayScheduler, SimulatedClockRunsDueActionsOnTheWorkerInOrder) {
  auto clock = std::make_shared<SimulatedClock>();
  DelayScheduler scheduler(clock);
  std::vector<int> order;
  std::thread::id workerId;
  // Scheduled out of time order, with two actions sharing 0.5, so that both the sorting by time
  // and the order among equal times show up in the result.
  scheduler.Schedule(0.5, [&] { order.push_back(2); workerId = std::this_thread::get_id(); });
  scheduler.Schedule(0.2, [&] { order.push_back(1); });
  scheduler.Schedule(0.5, [&] { order.push_back(3); });
  clock->Advance(0.3);
  scheduler.RunDue();
  EXPECT_EQ(order, std::vector<int>{1});
  clock->Advance(0.3);
  scheduler.RunDue();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_NE(workerId, std::this_thread::get_id());
  EXPECT_EQ(scheduler.Pending(), 0u);
}

TEST(DelayScheduler, CancelledBeforeTheDelayEndsNeverRuns) {
  auto clock = std::make_shared<SimulatedClock>();
  DelayScheduler scheduler(clock);
  std::atomic<int> calls{0};
  // Both are due at the same time, so only the cancellation tells them apart, and the sum shows
  // who ran: 1 for the kept one, 11 for both.
  CancellationSource keep = scheduler.Schedule(1.0, [&] { calls += 1; });
  CancellationSource drop = scheduler.Schedule(1.0, [&] { calls += 10; });
  clock->Advance(0.5);
  scheduler.RunDue();
  drop.Cancel();
  clock->Advance(1.0);
  scheduler.RunDue();
  EXPECT_EQ(calls.load(), 1);
  EXPECT_FALSE(keep.IsCancellationRequested());
}

TEST(DelayTask, RealClockCallsAfterTheDelayUnlessCancelled) {
  RuntimeContext runtime;
  std::atomic<int> calls{0};
  CancellationSource cancelled = DelayTask(0.02f, [&] { calls += 10; });
  cancelled.Cancel();
  // The returned source is dropped at once and the action must still run: letting go of a source
  // does not cancel it.
  DelayTask(0.01f, [&] { calls += 1; });
  for (int i = 0; i < 200 && calls.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(40));  // the cancelled one is past due too
  EXPECT_EQ(calls.load(), 1);
}

TEST(DelayScheduler, SimulatedClockTouchesTheWorkerOnlyWhenSomethingIsDue) {
  auto clock = std::make_shared<SimulatedClock>();
  DelayScheduler scheduler(clock);
  std::atomic<int> calls{0};
  scheduler.Schedule(0.5, [&] { calls += 1; });
  CancellationSource dropped = scheduler.Schedule(0.25, [&] { calls += 10; });
  dropped.Cancel();
  using H = DelayScheduler::HandOffs;
  auto is = [](H h, std::uint64_t wakes, std::uint64_t waits, std::uint64_t ran) {
    return h.wakes == wakes && h.waits == waits && h.ran == ran;
  };
  EXPECT_TRUE(is(scheduler.handOffs(), 0, 0, 0)) << "scheduling never wakes a simulated clock's worker";
  // Frames before the first action is due, one of them past the cancelled action's time.
  for (int frame = 0; frame < 4; ++frame) {
    // Four steps reach 0.4, past 0.25 but short of 0.5.
    clock->Advance(0.1);
    scheduler.RunDue();
  }
  EXPECT_TRUE(is(scheduler.handOffs(), 0, 0, 0)) << "nothing due, nothing to hand over";
  EXPECT_EQ(scheduler.Pending(), 1u) << "the cancelled action is dropped without the worker";
  // The fifth step lands on 0.5 itself: an action is due when the clock reaches its time, not only
  // beyond it.
  clock->Advance(0.1);
  scheduler.RunDue();
  EXPECT_TRUE(is(scheduler.handOffs(), 1, 1, 1)) << "one wake and one wait for the due action";
  EXPECT_EQ(calls.load(), 1);
  clock->Advance(0.1);
  scheduler.RunDue();
  EXPECT_TRUE(is(scheduler.handOffs(), 1, 1, 1));
}

TEST(DelayScheduler, StartsItsWorkerWithTheFirstSchedule) {
  auto clock = std::make_shared<SimulatedClock>();
  {
    DelayScheduler unused(clock);
    clock->Advance(1.0);
    unused.RunDue();
    unused.Clear();
    EXPECT_FALSE(unused.WorkerStarted());
  }  // and tears down without one
  DelayScheduler scheduler(clock);
  std::thread::id ranOn;
  scheduler.Schedule(0.0, [&] { ranOn = std::this_thread::get_id(); });
  EXPECT_TRUE(scheduler.WorkerStarted());
  scheduler.RunDue();
  // A default id stands for no thread, so this proves the action ran; the next check alone would
  // also hold if nothing had.
  EXPECT_NE(ranOn, std::thread::id());
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(DelayScheduler, SteadyClockWakesTheWorkerOnlyForANewEarliestAction) {
  DelayScheduler scheduler(std::make_shared<SteadyClock>());
  std::atomic<int> calls{0};
  scheduler.Schedule(60.0, [&] { calls += 100; });  // starts the worker, which then sleeps a minute
  // The worker's sleep already ends at 60 seconds, early enough for these two.
  scheduler.Schedule(90.0, [&] { calls += 100; });
  scheduler.Schedule(120.0, [&] { calls += 100; });
  EXPECT_EQ(scheduler.handOffs().wakes, 0u) << "later actions leave the worker asleep";
  scheduler.Schedule(0.01, [&] { calls += 1; });
  EXPECT_EQ(scheduler.handOffs().wakes, 1u) << "a new earliest action shortens its sleep";
  for (int i = 0; i < 400 && calls.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(calls.load(), 1);
  EXPECT_EQ(scheduler.handOffs().ran, 1u);
  scheduler.RunDue();  // a steady clock's worker keeps its own time
  EXPECT_EQ(scheduler.handOffs().waits, 0u);
  EXPECT_EQ(scheduler.Pending(), 3u);
}

TEST(DelayScheduler, AnActionThatThrowsIsLoggedAndTheNextStillRuns) {
  // Made before the scheduler and so destroyed after it: the capture outlasts the worker that
  // logs.
  LogCapture log;
  auto clock = std::make_shared<SimulatedClock>();
  DelayScheduler scheduler(clock);
  std::atomic<int> calls{0};
  scheduler.Schedule(0.1, [] { throw std::runtime_error("no list to join"); });
  // Same due time but scheduled second, so it runs only if the worker survives the exception
  // before it.
  scheduler.Schedule(0.1, [&] { calls += 1; });
  clock->Advance(0.2);
  scheduler.RunDue();
  EXPECT_EQ(calls.load(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Delayed call failed: no list to join"));
}

TEST(DelayAsync, CompletesWhenTheSimulatedClockGetsThereAndResumesOnTheFrameThread) {
  RuntimeContext runtime;
  auto clock = std::make_shared<SimulatedClock>();
  // Has to come before DelayAsync, so that its two seconds are counted on the simulated clock.
  runtime.SetRealClock(clock);
  bool resumed = false;
  std::thread::id resumedOn;
  DelayAsync(2.0).Then([&](const Async<void>&) {
    resumed = true;
    resumedOn = std::this_thread::get_id();
  });
  clock->Advance(1.9);
  runtime.delays().RunDue();
  runtime.dispatcher().Drain();
  EXPECT_FALSE(resumed) << "no real wait, and none shorter than asked";
  clock->Advance(0.1);
  // RunDue completes the delay on the worker, which only queues the continuation; Drain then runs
  // it here.
  runtime.delays().RunDue();
  EXPECT_FALSE(resumed) << "it resumes when the frame thread drains, not on the worker";
  runtime.dispatcher().Drain();
  EXPECT_TRUE(resumed);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}
