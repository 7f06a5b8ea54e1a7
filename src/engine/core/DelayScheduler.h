#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/CancellationSource.h"
#include "engine/core/Clock.h"

namespace Engine {

/// Runs delayed actions on one worker thread after an amount of real (unscaled) time.
///
/// With a steady clock the worker sleeps until each action is due. With a simulated clock the
/// worker waits for RunDue(), which the frame loop calls after advancing the clock: every action
/// due by then runs on the worker before RunDue returns, so a headless run is reproducible.
/// An action cancelled before it starts never runs; cancelling a running action does nothing.
/// Actions must only do thread-safe work (join an observer list, post to the dispatcher).
class DelayScheduler {
 public:
  explicit DelayScheduler(std::shared_ptr<Clock> clock);
  ~DelayScheduler();
  DelayScheduler(const DelayScheduler&) = delete;
  DelayScheduler& operator=(const DelayScheduler&) = delete;

  CancellationSource Schedule(double seconds, std::function<void()> action);
  /// Simulated clocks: runs everything due by the clock's current time, then returns.
  void RunDue();
  /// Drops every pending action (scene teardown in tests).
  void Clear();
  std::size_t Pending() const;
  void SetClock(std::shared_ptr<Clock> clock);

  /// The current runtime's scheduler behind DelayTask, bound to its real clock. Frame thread only.
  static DelayScheduler& Default();

 private:
  struct Item {
    double due;
    std::uint64_t order;  // equal due times run in scheduling order
    CancellationSource source;
    std::function<void()> action;
  };
  void WorkerLoop();
  bool PopDue(double now, Item& out);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::shared_ptr<Clock> clock_;
  std::vector<Item> items_;  // min-heap on (due, order)
  std::uint64_t nextOrder_ = 0;
  double runUntil_ = -1.0;  // simulated clocks: run what is due by this time
  bool draining_ = false;   // simulated clocks: the worker is running actions for RunDue
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace Engine
