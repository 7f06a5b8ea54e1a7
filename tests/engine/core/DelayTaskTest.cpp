#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/DelayScheduler.h"
#include "engine/core/DelayTask.h"
#include "engine/core/RuntimeContext.h"

using namespace Engine;

TEST(DelayScheduler, SimulatedClockRunsDueActionsOnTheWorkerInOrder) {
  auto clock = std::make_shared<SimulatedClock>();
  DelayScheduler scheduler(clock);
  std::vector<int> order;
  std::thread::id workerId;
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
  DelayTask(0.01f, [&] { calls += 1; });
  for (int i = 0; i < 200 && calls.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(40));  // the cancelled one is past due too
  EXPECT_EQ(calls.load(), 1);
}
