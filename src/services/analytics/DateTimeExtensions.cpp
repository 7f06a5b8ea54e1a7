/*
 * Converts a clock time to Unix milliseconds; 1.9999 seconds after the epoch gives 1999.
 */
#include "services/analytics/DateTimeExtensions.h"

namespace Analytics {

std::int64_t DateTimeExtensions::NowUnixWithMillis(DateTime dateTime) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(dateTime - UnixEpoch).count();
}

}  // namespace Analytics
