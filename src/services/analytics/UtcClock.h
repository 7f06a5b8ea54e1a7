#pragma once
#include <optional>

#include "services/analytics/DateTimeExtensions.h"

namespace Analytics {

/// The current UTC time as analytics reads it (event times, the install time, the AppsFlyer id).
/// On the system's clock while the runtime's real time is the wall clock's. A runtime whose real
/// time is simulated (headless and window runs, which step it by whole frames, and tests) counts
/// from a fixed instant plus that clock instead, so that a run and its replay report the same
/// times. Per runtime; frame thread only.
class UtcClock {
 public:
  /// Where simulated real time starts: 2026-01-01T00:00:00Z.
  static constexpr std::int64_t SIMULATED_START_UNIX_MS = 1767225600000;

  static DateTimeExtensions::DateTime Now();
  /// Counts from `start` plus the real-time clock's reading from now on, whatever the clock (a
  /// test's own instant); nothing: back to the rule above.
  static void FixStart(std::optional<DateTimeExtensions::DateTime> start);
  /// True while the time does not come from the system's clock (and so repeats from run to run).
  static bool IsFixed();
};

}  // namespace Analytics
