// Arbitrary bytes as an analytics outbox file. Besides never crashing, the reader must refuse
// with a reason or give contents whose ids are unique and non-empty, and writing those contents
// back must read again as the same contents.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "services/analytics/OutboxFile.h"

namespace {

using Fuzz::Fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Analytics::Sdk::OutboxFile;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto contents = OutboxFile::Read(bytes, why);
  if (!contents) {
    if (why.empty()) Fail("a refusal without a reason");
    return 0;
  }
  std::set<std::string> ids;
  for (const auto& event : contents->events) {
    if (event.id.empty() || event.name.empty()) Fail("an event without an id or a name");
    if (!ids.insert(event.id).second) Fail("an id read twice");
  }
  const std::string again = OutboxFile::Write(*contents);
  const auto reread = OutboxFile::Read(again, why);
  if (!reread) Fail("what was written back cannot be read");
  if (OutboxFile::Write(*reread) != again) Fail("writing back changed the contents");
  return 0;
}
