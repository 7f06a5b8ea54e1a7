/*
 * Converts between clock time points and 32-bit Unix seconds, and formats a duration as clock
 * text. The functions keep no state and work by plain arithmetic.
 */
#include "shared/common/DateTimeExtensions.h"

#include <cstdio>
#include <cstdlib>

namespace QuorlinCommon::Common::Extensions {

std::int32_t DateTimeExtensions::ToUnixTime(DateTime dateTime) {
  // duration_cast truncates toward zero, also before 1970.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch());
  return static_cast<std::int32_t>(seconds.count());
}

DateTimeExtensions::DateTime DateTimeExtensions::FromUnixTime(std::int32_t intDate) {
  return DateTime(std::chrono::seconds(intDate));
}

std::string DateTimeExtensions::ToHhMmSs(std::int32_t seconds) {
  // Widened before taking the size, as the lowest 32-bit value has no positive counterpart in 32
  // bits. For -3725 the total is 3725, which gives "01:02:05".
  const long long total = std::llabs(static_cast<long long>(seconds));  // no overflow for the lowest int
  const long long hours = (total / 3600) % 24;  // whole days are dropped
  const long long minutes = (total / 60) % 60;
  const long long rest = total % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, rest);
  return text;
}

}  // namespace QuorlinCommon::Common::Extensions
