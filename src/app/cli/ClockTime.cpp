/*
 * Turns a date and time with its zone into UTC seconds in one left-to-right pass. The helpers
 * share a cursor, `at`, which each successful read moves past what it took, so the order of the
 * calls is the grammar. ParseClockTime reads the date and time, checks their ranges, then reads
 * the zone, and does the day arithmetic and the check on the result last.
 */
#include "app/cli/ClockTime.h"

#include <limits>

namespace App {
namespace {

// Reads exactly `digits` decimal digits at `at`.
bool Number(std::string_view text, std::size_t& at, int digits, int& out) {
  // Checking the length up front keeps text[at++] in bounds for the whole loop. On a wrong
  // character `at` and `out` are left half changed, so a caller has to give up after a false.
  if (at + static_cast<std::size_t>(digits) > text.size()) return false;
  out = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at++];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Indexes by month - 1, so the month must already be known to be 1 to 12.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Counts years from March so that the leap day comes last; January and February belong to the
  // year before. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
  // 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<std::int64_t> ParseClockTime(std::string_view text) {
  std::size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Number(text, at, 4, year) || !Expect(text, at, '-') || !Number(text, at, 2, month) || !Expect(text, at, '-') ||
      !Number(text, at, 2, day))
    return std::nullopt;
  if (at >= text.size() || (text[at] != 'T' && text[at] != 't' && text[at] != ' ')) return std::nullopt;
  ++at;
  if (!Number(text, at, 2, hour) || !Expect(text, at, ':') || !Number(text, at, 2, minute)) return std::nullopt;
  // Seconds are optional, but a colon commits to two digits: "09:00" leaves second at 0, while
  // "09:00:" is refused.
  if (at < text.size() && text[at] == ':' && (++at, !Number(text, at, 2, second))) return std::nullopt;
  // The month tests stand before DaysInMonth because || stops at the first true one, which keeps
  // the table index in range.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;

  std::int64_t offset = 0;
  if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at++] == '+' ? 1 : -1;
    int offsetHours = 0, offsetMinutes = 0;
    if (!Number(text, at, 2, offsetHours) || !Expect(text, at, ':') || !Number(text, at, 2, offsetMinutes) ||
        offsetHours > 23 || offsetMinutes > 59)
      return std::nullopt;
    offset = sign * (offsetHours * 3600 + offsetMinutes * 60);
  } else {
    return std::nullopt;  // a time without its zone is ambiguous
  }
  if (at != text.size()) return std::nullopt;

  // The offset is how far local time is ahead of UTC, so it is subtracted: 12:00+02:00 has offset
  // 7200 and becomes 10:00 UTC.
  const std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
  if (seconds < 0 || seconds > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return seconds;
}

}  // namespace App
