#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/RuntimeContext.h"

namespace Engine {

/// Calendar time, for what the player counts in days and hours (the daily quests' refresh and
/// countdown). A runtime reads the system clock until it is given a start: from then on it reads
/// that start plus the real time its clock has run since, so a simulated clock (headless runs,
/// tests) moves it frame by frame and the same run gives the same times. Frame thread only.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  /// Now, by the current runtime.
  static TimePoint Now() {
    const State* state = RuntimeContext::Current().Find<State>();
    if (!state || !state->start) return std::chrono::system_clock::now();
    const double elapsed = RuntimeContext::Current().realClock().Now() - state->realAtStart;
    return *state->start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(elapsed));
  }

  /// The current runtime's wall clock reads `start` now and moves with its real clock.
  static void StartAt(TimePoint start) {
    State& state = RuntimeContext::Current().Get<State>();
    state.start = start;
    state.realAtStart = RuntimeContext::Current().realClock().Now();
  }

  /// The current runtime's wall clock is the system clock again.
  static void UseSystemClock() { RuntimeContext::Current().Get<State>().start.reset(); }

 private:
  struct State {
    std::optional<TimePoint> start;
    double realAtStart = 0.0;
  };
};

}  // namespace Engine
