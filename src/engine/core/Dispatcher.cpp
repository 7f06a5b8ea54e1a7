/*
 * Queues callables under one mutex and runs them in posting order on whichever thread calls Drain.
 */
#include "engine/core/Dispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {

Dispatcher& Dispatcher::Main() { return RuntimeContext::Current().dispatcher(); }

void Dispatcher::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

int Dispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole queue first leaves the mutex free while items run, so an item may call Post
    // without deadlocking.
    batch.swap(queue_);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("async", e.what());
    }
  }
  // Items that threw are counted too.
  return static_cast<int>(batch.size());
}

std::size_t Dispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void Dispatcher::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

}  // namespace Engine
