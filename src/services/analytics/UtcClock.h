#pragma once
#include <optional>

#include "services/analytics/DateTimeExtensions.h"

namespace Analytics {

/// The current UTC time as analytics reads it (event times, the install time, the AppsFlyer id):
/// the game's wall clock (Engine::WallClock) where the run started one — a fixed instant in a
/// headless run or with --clock, so that a run and its replay report the same times; the system's
/// time in a window run a person plays. A runtime without a wall clock (tests) reads the system's
/// clock while its real time is, and otherwise counts from a fixed instant plus its simulated real
/// time. Per runtime; frame thread only.
class UtcClock {
 public:
  /// Where simulated real time starts: 2026-01-01T00:00:00Z.
  static constexpr std::int64_t SIMULATED_START_UNIX_MS = 1767225600000;

  static DateTimeExtensions::DateTime Now();
  /// Counts from `start` plus the real-time clock's reading from now on, whatever the clock (a
  /// test's own instant); nothing: back to the rule above.
  static void FixStart(std::optional<DateTimeExtensions::DateTime> start);
  /// True while the time repeats from run to run (it does not come from the system's clock).
  static bool IsFixed();
};

}  // namespace Analytics
