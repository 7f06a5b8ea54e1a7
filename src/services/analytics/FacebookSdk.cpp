/*
 * Models an asynchronous initialisation and the event logging that depends on it. Init queues
 * handlers and starts a delayed attempt; its end sets initialised_ before running them, so a
 * handler can read the outcome.
 */
#include "services/analytics/FacebookSdk.h"

#include "engine/core/Async.h"
#include "engine/core/DelayTask.h"

namespace Analytics::Sdk {

void FacebookSdk::Init(std::function<void()> onInitComplete) {
  waiting_.push_back(std::move(onInitComplete));
  // More than one handler means an attempt is already running, and this one is called when it
  // ends.
  if (waiting_.size() > 1) return;
  ++attempts_;
  // The SDK answers on a thread of its own; the answer is taken back to the frame thread.
  Engine::AsyncSource<void> done;
  Engine::DelayTask(static_cast<float>(initDelaySeconds_), [done]() mutable { done.Complete(); });
  std::weak_ptr<const bool> alive = alive_;
  done.operation().Then([this, alive](const Engine::Async<void>&) {
    if (alive.expired()) return;
    // With initFailures_ at 2, attempts 1 and 2 leave this false and attempt 3 makes it true.
    initialised_ = attempts_ > initFailures_;
    std::vector<std::function<void()>> handlers;
    // Emptying waiting_ first lets a handler call Init again: it starts a new attempt and does not
    // change the list being looped over.
    handlers.swap(waiting_);
    for (auto& handler : handlers)
      if (handler) handler();
  });
}

void FacebookSdk::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                              const Engine::Json& parameters) {
  if (!initialised_) return;
  Engine::Json sent = parameters;
  if (valueToSum) sent["_valueToSum"] = *valueToSum;
  Send(eventName, std::move(sent));
}

}  // namespace Analytics::Sdk
