// Arbitrary bytes as the geolocation service's answer. Besides never crashing, the reader must
// refuse with a reason or keep texts that came from the answer: nothing longer than the answer,
// and nothing from an answer over the cap.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "services/analytics/GeoAnswer.h"

namespace {

using Fuzz::Fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto answer = Analytics::GeoAnswer::Read(bytes, why);
  if (!answer) {
    if (why.empty()) Fail("a refusal without a reason");
    return 0;
  }
  if (size > Analytics::GeoAnswer::MAX_BYTES) Fail("an answer over the cap was read");
  if (answer->country.size() + answer->countryCode.size() > size) Fail("texts longer than the answer");
  return 0;
}
