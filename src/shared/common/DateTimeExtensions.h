#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace QuorlinCommon::Common::Extensions {

/// Unix-time and clock-text conversions, on the calendar of the values given (no time zones).
class DateTimeExtensions {
 public:
  /// A date and time, as the system clock counts it.
  using DateTime = std::chrono::system_clock::time_point;

  /// Whole seconds from 1 January 1970 00:00 to `dateTime`, truncated toward zero (kept to 32
  /// bits, as saved records store it).
  static std::int32_t ToUnixTime(DateTime dateTime);
  /// 1 January 1970 00:00 plus `intDate` seconds.
  static DateTime FromUnixTime(std::int32_t intDate);
  /// "hh:mm:ss" of a duration of `seconds`; whole days are dropped (90 000 s give "01:00:00")
  /// and a negative duration shows its size.
  static std::string ToHhMmSs(std::int32_t seconds);
};

}  // namespace QuorlinCommon::Common::Extensions
