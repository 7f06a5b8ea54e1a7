// Arbitrary bytes as the analytics collector's answer to a batch. Besides never crashing, the
// reader must refuse with a reason or give ids that all came from the answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "services/analytics/CollectorAnswer.h"

namespace {

using Fuzz::Fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Analytics::Sdk::CollectorAnswer;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto ids = CollectorAnswer::Read(bytes, why);
  if (!ids) {
    if (why.empty()) Fail("a refusal without a reason");
    return 0;
  }
  if (size > CollectorAnswer::MAX_BYTES) Fail("an answer over the cap was read");
  std::size_t total = 0;
  for (const std::string& id : *ids) total += id.size();
  if (total > size) Fail("ids longer than the answer");
  return 0;
}
