/*
 * Checks a collector reply step by step (size, JSON object, "confirmed" array, text entries) and
 * returns the ids, or sets why at the first check that fails.
 */
#include "services/analytics/CollectorAnswer.h"

#include "engine/data/JsonParser.h"

namespace Analytics::Sdk {

std::optional<std::vector<std::string>> CollectorAnswer::Read(std::string_view body, std::string& why) {
  // A body of exactly 65536 bytes is still parsed; one byte more is refused before parsing.
  if (body.size() > MAX_BYTES) {
    why = "larger than " + std::to_string(MAX_BYTES) + " bytes";
    return std::nullopt;
  }
  Engine::JsonFault fault;
  std::optional<Engine::Json> answer = Engine::JsonParser::TryParse(body, fault);
  if (!answer || !answer->is_object()) {
    why = answer ? "not a JSON object" : "not JSON: " + fault.message;
    return std::nullopt;
  }
  auto confirmed = answer->find("confirmed");
  if (confirmed == answer->end() || !confirmed->is_array()) {
    why = "no \"confirmed\" list";
    return std::nullopt;
  }
  std::vector<std::string> ids;
  ids.reserve(confirmed->size());
  for (const Engine::Json& id : *confirmed) {
    // One bad entry rejects the whole answer, so no partial list is returned. An empty list is
    // valid and gives an empty vector.
    if (!id.is_string()) {
      why = "a confirmed id is not a text";
      return std::nullopt;
    }
    ids.push_back(id.get<std::string>());
  }
  return ids;
}

}  // namespace Analytics::Sdk
