#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace App {

/// Reads the --clock value: an ISO-8601 date and time, "YYYY-MM-DDTHH:MM[:SS]" followed by "Z"
/// or an offset "+HH:MM" / "-HH:MM" (a space may stand for the "T"), as whole seconds since
/// 1970-01-01 00:00 UTC. Only times the saved records can hold are taken (1970 to 2038-01-19
/// 03:14:07 UTC); anything else, a day that does not exist, or trailing text gives nothing.
std::optional<std::int64_t> ParseClockTime(std::string_view text);

}  // namespace App
