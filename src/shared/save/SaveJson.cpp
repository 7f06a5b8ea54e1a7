#include "shared/save/SaveJson.h"

namespace QuorlinCommon::SaveSystem {

std::optional<Json> SaveJson::Parse(std::string_view text, std::string& reason) {
  if (text.empty()) {
    reason = "the file is empty";
    return std::nullopt;
  }
  Engine::JsonFault fault;
  std::optional<Json> document = Engine::JsonParser::TryParse(text, fault);
  if (!document)
    reason = fault.kind == Engine::JsonFault::Kind::TooDeep
                 ? "nesting deeper than " + std::to_string(MAX_NESTING) + " levels"
                 : fault.message;
  return document;
}

std::string SaveJson::Format(const Json& document) {
  // Texts are ours and valid UTF-8; should one ever not be, a replaced character beats a
  // save that cannot be written at all.
  return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace QuorlinCommon::SaveSystem
