#pragma once
#include <chrono>
#include <cstdint>

namespace Analytics {

/// Unix time in milliseconds, as analytics events and the install record carry it.
class DateTimeExtensions {
 public:
  using DateTime = std::chrono::system_clock::time_point;
  /// 1970-01-01T00:00:00 UTC.
  static constexpr DateTime UnixEpoch{};

  /// Whole milliseconds from UnixEpoch to `dateTime` (fractions cut off toward zero).
  static std::int64_t NowUnixWithMillis(DateTime dateTime);
};

}  // namespace Analytics
