/*
 * Manages the lifetime of one context: its clock, its dispatcher, a delay worker made on demand
 * and the typed state slots. slots_ is indexed by a number per type, while order_ records creation
 * so that teardown can run backwards. Constructing a context also makes it current.
 */
#include "engine/core/RuntimeContext.h"

#include <atomic>

#include "engine/core/DelayScheduler.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Error.h"

namespace Engine {

std::size_t detail::NextContextSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

RuntimeContext::RuntimeContext()
    : realClock_(std::make_shared<SteadyClock>()), dispatcher_(std::make_shared<Dispatcher>()) {
  current_ = this;
}

RuntimeContext::~RuntimeContext() {
  // Puts back whichever other context was current, or none when it was this one, so the thread is
  // not left pointing at a destroyed object.
  RuntimeContext* after = current_ == this ? nullptr : current_;
  current_ = this;  // states may still read the facades while they are destroyed
  StopDelays();
  DestroyStates();
  dispatcher_->Clear();
  current_ = after;
}

void RuntimeContext::NoCurrent() {
  throw Error(
      "No engine runtime: create an Engine::Runtime (or make one current with Engine::Runtime::Scope) before "
      "using game objects, time, input, the screen or the platform back ends on this thread");
}

void RuntimeContext::SetRealClock(std::shared_ptr<Clock> clock) {
  realClock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
  // A worker made later picks up realClock_ in delays().
  if (delays_) delays_->SetClock(realClock_);
}

DelayScheduler& RuntimeContext::delays() {
  if (!delays_) delays_ = std::make_unique<DelayScheduler>(realClock_);
  return *delays_;
}

void RuntimeContext::StopDelays() { delays_.reset(); }

void RuntimeContext::Store(std::size_t slot, std::shared_ptr<void> state) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = std::move(state);
  order_.push_back(slot);
}

void RuntimeContext::DestroyStates() {
  while (!order_.empty()) {
    std::size_t slot = order_.back();
    order_.pop_back();
    // Taken out of slots_ first, since a destructor that stores another state may resize the
    // vector.
    std::shared_ptr<void> state = std::move(slots_[slot]);
    state.reset();  // its destructor may make another state, which this loop then destroys
  }
}

}  // namespace Engine
