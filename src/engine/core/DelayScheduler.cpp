#include "engine/core/DelayScheduler.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
}  // namespace

DelayScheduler::DelayScheduler(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {
  worker_ = std::thread([this] { WorkerLoop(); });
}

DelayScheduler::~DelayScheduler() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

DelayScheduler& DelayScheduler::Default() { return RuntimeContext::Current().delays(); }

void DelayScheduler::SetClock(std::shared_ptr<Clock> clock) {
  {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
    runUntil_ = -1.0;
  }
  wake_.notify_all();
}

CancellationSource DelayScheduler::Schedule(double seconds, std::function<void()> action) {
  CancellationSource source;
  {
    std::lock_guard lock(mutex_);
    double due = clock_->Now() + std::max(0.0, seconds);
    items_.push_back({due, nextOrder_++, source, std::move(action)});
    std::push_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return Later(a, b); });
  }
  wake_.notify_all();
  return source;
}

bool DelayScheduler::PopDue(double now, Item& out) {
  if (items_.empty() || items_.front().due > now) return false;
  std::pop_heap(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return Later(a, b); });
  out = std::move(items_.back());
  items_.pop_back();
  return true;
}

void DelayScheduler::RunDue() {
  std::unique_lock lock(mutex_);
  if (!clock_->IsSimulated()) return;
  runUntil_ = clock_->Now();
  draining_ = true;
  wake_.notify_all();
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

void DelayScheduler::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    bool simulated = clock_->IsSimulated();
    double now = simulated ? runUntil_ : clock_->Now();
    Item item;
    if (PopDue(now, item)) {
      lock.unlock();
      if (!item.source.IsCancellationRequested()) {
        try {
          item.action();
        } catch (const std::exception& e) {
          Log::Error("delay", std::string("Delayed call failed: ") + e.what());
        }
      }
      lock.lock();
      continue;
    }
    if (simulated) {
      if (draining_) {
        draining_ = false;
        idle_.notify_all();
      }
      wake_.wait(lock);
    } else if (items_.empty()) {
      wake_.wait(lock);
    } else {
      double wait = items_.front().due - now;
      wake_.wait_for(lock, std::chrono::duration<double>(wait));
    }
  }
  draining_ = false;
  idle_.notify_all();
}

}  // namespace Engine
