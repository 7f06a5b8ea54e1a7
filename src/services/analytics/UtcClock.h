#pragma once
#include <optional>

#include "services/analytics/DateTimeExtensions.h"

namespace Analytics {

/// The current UTC time as analytics reads it. Normally the system's clock. A run whose "real"
/// time is simulated so that it repeats (a headless replay) can fix the instant it starts at:
/// from then on the time is that instant plus the runtime's real-time clock, so timestamps in
/// its report come out the same on every run. Per runtime; frame thread only.
class UtcClock {
 public:
  /// Where a headless run's UTC time starts: 2026-01-01T00:00:00Z.
  static constexpr std::int64_t HEADLESS_START_UNIX_MS = 1767225600000;

  static DateTimeExtensions::DateTime Now();
  /// Counts from `start` plus the real-time clock's reading from now on; nothing: the system's clock.
  static void FixStart(std::optional<DateTimeExtensions::DateTime> start);
  /// True while the time counts from a fixed start (and so repeats from run to run).
  static bool IsFixed();
};

}  // namespace Analytics
