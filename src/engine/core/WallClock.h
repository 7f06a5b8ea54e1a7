#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/RuntimeContext.h"

namespace Engine {

/// Calendar time, for what the player counts in days and hours (the daily quests' refresh and
/// countdown). A runtime reads the system clock until it is given a start: from then on it reads
/// that start plus the real time its clock has run since, so a simulated clock (headless runs,
/// tests) moves it frame by frame and the same run gives the same times. A start that is a fixed
/// instant (a headless run's, or --clock) makes the run repeatable; a window run a person plays
/// starts at the system's time and is not. Frame thread only.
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

  /// The current runtime's wall clock reads `start` now and moves with its real clock;
  /// `repeatable`: the start is a fixed instant, the same at every run.
  static void StartAt(TimePoint start, bool repeatable = true) {
    State& state = RuntimeContext::Current().Get<State>();
    state.start = start;
    state.repeatable = repeatable;
    state.realAtStart = RuntimeContext::Current().realClock().Now();
  }

  /// The current runtime's wall clock is the system clock again.
  static void UseSystemClock() { RuntimeContext::Current().Get<State>().start.reset(); }

  /// Whether the current runtime's wall clock was started at all.
  static bool Started() {
    const State* state = RuntimeContext::Current().Find<State>();
    return state && state->start;
  }
  /// Whether it was started at a fixed instant, so that its times repeat from run to run.
  static bool Repeatable() {
    const State* state = RuntimeContext::Current().Find<State>();
    return state && state->start && state->repeatable;
  }

 private:
  struct State {
    std::optional<TimePoint> start;
    bool repeatable = true;
    double realAtStart = 0.0;
  };
};

}  // namespace Engine
