/*
 * Keeps one clock in a function-local static made on first use; SetRealClock swaps it atomically,
 * then gives the default delay scheduler the same clock.
 */
#include "engine/core/Time.h"

#include <atomic>

#include "engine/core/DelayScheduler.h"

namespace Engine {
namespace {
std::shared_ptr<Clock>& ClockSlot() {
  static std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
  return clock;
}
}  // namespace

Clock& Time::RealClock() { return *std::atomic_load(&ClockSlot()); }

void Time::SetRealClock(std::shared_ptr<Clock> clock) {
  std::atomic_store(&ClockSlot(), clock);
  DelayScheduler::Default().SetClock(std::move(clock));
}

}  // namespace Engine
