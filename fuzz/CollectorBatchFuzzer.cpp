// Arbitrary bytes as a batch POSTed to the development server's collector. Besides never
// crashing, the reader must refuse with a reason or keep every event, and the answer it gives
// must confirm exactly the events that carry an id and read back as a collector answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "CollectorBatch.h"
#include "services/analytics/CollectorAnswer.h"

namespace {

using Fuzz::Fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto batch = DevTools::CollectorBatch::Read(bytes, why);
  if (!batch) {
    if (why.empty()) Fail("a refusal without a reason");
    return 0;
  }
  std::size_t withId = 0;
  for (const auto& event : batch->events)
    if (event.id) {
      if (event.id->empty()) Fail("an empty id was kept");
      ++withId;
    }
  const std::string answer = DevTools::CollectorBatch::Answer(*batch);
  if (answer.size() > Analytics::Sdk::CollectorAnswer::MAX_BYTES) return 0;  // the game would not read it
  const auto confirmed = Analytics::Sdk::CollectorAnswer::Read(answer, why);
  if (!confirmed) Fail("the answer is not a collector answer");
  if (confirmed->size() != withId) Fail("the answer does not confirm exactly the events with an id");
  return 0;
}
