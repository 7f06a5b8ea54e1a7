#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

/// Turns designer text into JSON. Faults (bad syntax, nesting deeper than kMaxDepth) are raised
/// as DataError naming the file; deep nesting is refused while parsing, so no reader ever walks a
/// tree deep enough to run out of stack.
class JsonParser {
 public:
  /// Objects and arrays may nest this deep; the document's own object or array is level 1.
  static constexpr int kMaxDepth = 64;

  /// Parses `text`; `file` names it in errors.
  static nlohmann::json Parse(std::string_view text, const std::string& file);
};

}  // namespace Engine
