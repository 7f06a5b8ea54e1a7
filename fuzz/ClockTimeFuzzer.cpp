// The --clock reader on any text: it never reads past the text, and what it takes is a time a
// record can keep.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/cli/ClockTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto seconds = App::ParseClockTime(std::string_view(reinterpret_cast<const char*>(data), size));
  if (seconds && (*seconds < 0 || *seconds > std::numeric_limits<std::int32_t>::max())) std::abort();
  return 0;
}
