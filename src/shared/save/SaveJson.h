#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/JsonParser.h"

namespace QuorlinCommon::SaveSystem {

/// Save files keep their members in the order written: the engine's ordered document.
using Json = Engine::Json;

/// Reading and writing the text of one save file.
class SaveJson {
 public:
  /// Objects and arrays nested deeper than this are refused while parsing: no record needs
  /// more than a handful of levels, and a hostile file must not exhaust the stack.
  static constexpr int MAX_NESTING = Engine::JsonParser::kMaxDepth;

  /// Parses `text` in time linear in its size; a member name repeated within one object keeps
  /// its first place and its last value. On failure returns nothing and sets `reason`.
  static std::optional<Json> Parse(std::string_view text, std::string& reason);

  /// The file's text: 2-space indentation, ": " after names, line feeds, no final line
  /// break, doubles in their shortest round-trip form with a decimal point or exponent.
  static std::string Format(const Json& document);
};

}  // namespace QuorlinCommon::SaveSystem
