#include "engine/core/DelayScheduler.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
}  // namespace

DelayScheduler::DelayScheduler(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

DelayScheduler::~DelayScheduler() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

DelayScheduler& DelayScheduler::Default() { return RuntimeContext::Current().delays(); }

void DelayScheduler::SetClock(std::shared_ptr<Clock> clock) {
  {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
    runUntil_ = -1.0;
    if (!worker_.joinable()) return;
    ++handOffs_.wakes;
  }
  wake_.notify_all();
}

CancellationSource DelayScheduler::Schedule(double seconds, std::function<void()> action) {
  CancellationSource source;
  bool notify = false;
  {
    std::lock_guard lock(mutex_);
    const double due = clock_->Now() + std::max(0.0, seconds);
    const std::uint64_t order = nextOrder_++;
    items_.push_back({due, order, source, std::move(action)});
    std::push_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return Later(a, b); });
    if (!worker_.joinable()) {
      worker_ = std::thread([this] { WorkerLoop(); });  // it looks at the heap before it sleeps
    } else {
      // A simulated clock's worker runs only inside RunDue; a steady clock's worker needs waking
      // only to shorten its sleep, and not while it is busy (it looks again before sleeping).
      notify = !clock_->IsSimulated() && items_.front().order == order && !busy_ &&
               std::this_thread::get_id() != worker_.get_id();
      if (notify) ++handOffs_.wakes;
    }
  }
  if (notify) wake_.notify_one();
  return source;
}

bool DelayScheduler::PopDue(double now, std::optional<Item>& out) {
  if (items_.empty() || items_.front().due > now) return false;
  std::pop_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return Later(a, b); });
  out.emplace(std::move(items_.back()));
  items_.pop_back();
  return true;
}

// Cancelled actions never run, so whoever finds them first drops them: RunDue needs no worker
// for an action that was cancelled.
void DelayScheduler::DropCancelledFront() {
  while (!items_.empty() && items_.front().source.IsCancellationRequested()) {
    std::pop_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return Later(a, b); });
    items_.pop_back();
  }
}

bool DelayScheduler::WorkFor(double now) const { return busy_ || (!items_.empty() && items_.front().due <= now); }

void DelayScheduler::RunDue() {
  std::unique_lock lock(mutex_);
  if (!clock_->IsSimulated()) return;
  const double now = clock_->Now();
  DropCancelledFront();
  if (!WorkFor(now)) return;  // the common frame: no thread switch
  runUntil_ = now;
  draining_ = true;
  ++handOffs_.wakes;
  ++handOffs_.waits;
  wake_.notify_one();
  idle_.wait(lock, [this] { return !draining_ || stop_; });
}

void DelayScheduler::Clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
}

std::size_t DelayScheduler::Pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

DelayScheduler::HandOffs DelayScheduler::handOffs() const {
  std::lock_guard lock(mutex_);
  return handOffs_;
}

bool DelayScheduler::WorkerStarted() const {
  std::lock_guard lock(mutex_);
  return worker_.joinable();
}

// Worker thread, called and returning with the lock held.
void DelayScheduler::RunOne(Item& item, std::unique_lock<std::mutex>& lock) {
  busy_ = true;
  lock.unlock();
  const bool run = !item.source.IsCancellationRequested();
  if (run) {
    try {
      item.action();
    } catch (const std::exception& e) {
      Log::Error("delay", std::string("Delayed call failed: ") + e.what());
    }
  }
  item.action = nullptr;  // its captures go before the lock is taken again
  lock.lock();
  busy_ = false;
  if (run) ++handOffs_.ran;
}

void DelayScheduler::WorkerLoop() {
  std::unique_lock lock(mutex_);
  std::optional<Item> item;  // empty between actions: no CancellationSource made per pass
  while (!stop_) {
    if (clock_->IsSimulated()) {
      if (draining_ && PopDue(runUntil_, item)) {
        RunOne(*item, lock);
        item.reset();
        continue;
      }
      if (draining_) {
        draining_ = false;
        idle_.notify_all();
      }
      wake_.wait(lock);
      continue;
    }
    const double now = clock_->Now();
    if (PopDue(now, item)) {
      RunOne(*item, lock);
      item.reset();
    } else if (items_.empty()) {
      wake_.wait(lock);
    } else {
      wake_.wait_for(lock, std::chrono::duration<double>(items_.front().due - now));
    }
  }
  draining_ = false;
  idle_.notify_all();
}

}  // namespace Engine
