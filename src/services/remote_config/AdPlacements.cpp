/*
 * Turns a placements text into a list of names, in the order given and with duplicates kept, and
 * searches that list. FromText fills `why` for refusals and for partial successes alike, so
 * callers must tell them apart by the result.
 */
#include "services/remote_config/AdPlacements.h"

#include <algorithm>

#include "engine/data/JsonParser.h"

namespace RemoteConfig {

bool AdPlacements::HasPlacement(const std::string& placement) const {
  return std::find(value.begin(), value.end(), placement) != value.end();
}

std::optional<AdPlacements> AdPlacements::FromText(const std::string& text, std::string& why) {
  if (text.empty()) {
    why = "it is empty";
    return std::nullopt;
  }
  Engine::JsonFault fault;
  std::optional<Engine::Json> document = Engine::JsonParser::TryParse(text, fault);
  if (!document || !document->is_object()) {
    why = "it is not a JSON object such as {\"value\":[\"main_screen\"]}";
    return std::nullopt;
  }
  AdPlacements placements;
  auto names = document->find("value");
  if (names == document->end()) return placements;
  if (!names->is_array()) {
    why = "its \"value\" is not a list of placement names";
    return std::nullopt;
  }
  std::size_t skipped = 0;
  for (const Engine::Json& name : *names) {
    if (name.is_string())
      placements.value.push_back(name.get<std::string>());
    else
      ++skipped;
  }
  // For {"value":["a",3,"b"]} the result holds a and b, and `why` counts 1 name; with nothing
  // skipped, `why` keeps what the caller passed in.
  if (skipped > 0) why = std::to_string(skipped) + " of its names are not strings and were left out";
  return placements;
}

}  // namespace RemoteConfig
