#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/CancellationSource.h"
#include "engine/core/Clock.h"

namespace Engine {

/// Runs delayed actions on one worker thread after an amount of real (unscaled) time.
///
/// With a steady clock the worker sleeps until each action is due; Schedule wakes it only when
/// the new action becomes the earliest. With a simulated clock the worker runs only inside
/// RunDue(), which the frame loop calls after advancing the clock: every action due by then runs
/// on the worker before RunDue returns, so a headless run is reproducible, and a RunDue with
/// nothing due returns without touching the worker. Equal due times run in scheduling order.
/// An action cancelled before it starts never runs; cancelling a running action does nothing.
/// The worker starts with the first Schedule. Actions must only do thread-safe work (join an
/// observer list, post to the dispatcher); one that throws is logged.
class DelayScheduler {
 public:
  /// How often the frame thread and the worker met, for tests and benchmarks to check that idle
  /// frames cost no thread switch.
  struct HandOffs {
    std::uint64_t wakes = 0;  // notifications sent to the worker
    std::uint64_t waits = 0;  // RunDue calls that waited for the worker
    std::uint64_t ran = 0;    // actions the worker ran
  };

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
  HandOffs handOffs() const;
  /// Whether the worker thread has been started (by the first Schedule).
  bool WorkerStarted() const;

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
  bool PopDue(double now, std::optional<Item>& out);
  void DropCancelledFront();
  bool WorkFor(double now) const;
  void RunOne(Item& item, std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::shared_ptr<Clock> clock_;
  std::vector<Item> items_;  // min-heap on (due, order); its storage is kept between actions
  std::uint64_t nextOrder_ = 0;
  double runUntil_ = -1.0;  // simulated clocks: run what is due by this time
  bool draining_ = false;   // simulated clocks: the worker is running actions for RunDue
  bool busy_ = false;       // the worker is running an action, outside the lock
  bool stop_ = false;
  HandOffs handOffs_;
  std::thread worker_;
};

}  // namespace Engine
