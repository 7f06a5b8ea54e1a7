#pragma once
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/Time.h"

namespace Engine {

/// While it lives, real time (delayed calls, unscaled time) follows a simulated clock, so a
/// headless run or a test is reproducible; afterwards pending delayed calls are dropped and the
/// wall clock is back. Hand `clock` to FrameLoop::SetSimulatedClock to advance it per frame.
struct SimulatedRealTime {
  std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
  SimulatedRealTime() { Time::SetRealClock(clock); }
  ~SimulatedRealTime() {
    DelayScheduler::Default().Clear();
    Time::SetRealClock(std::make_shared<SteadyClock>());
  }
  SimulatedRealTime(const SimulatedRealTime&) = delete;
  SimulatedRealTime& operator=(const SimulatedRealTime&) = delete;
};

}  // namespace Engine
