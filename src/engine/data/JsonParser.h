#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace Engine {

/// Why a text was not read as a document.
struct JsonFault {
  enum class Kind { Syntax, TooDeep, RepeatedMember };
  Kind kind = Kind::Syntax;
  /// Syntax: the JSON library's own message, "[json.exception.parse_error.101] parse error at
  /// line 2, column 9: ...", with bytes that are not printable UTF-8 escaped.
  std::string message;
  /// TooDeep: the JSON pointer of the object or array that opened one level too many;
  /// RepeatedMember: the pointer of the object that names a member twice.
  std::string pointer;
  /// RepeatedMember: the name given twice.
  std::string member;
};

/// What the reader does with a name given twice in one object.
enum class RepeatedMembers {
  LastValueWins,  // the member keeps its first place and takes its last value (saves demand it)
  Refused,        // the text is refused (designer data, replays, routes: a repeat is a mistake)
};

/// The one reader of JSON text: designer data, saves, replays and routes all come through it.
///  - Members keep their order. A name repeated within one object is refused, or keeps its first
///    place and takes its last value, as the caller asks.
///  - Objects and arrays nested deeper than kMaxDepth are refused as they open, so no reader
///    ever walks a tree deep enough to run out of stack.
///  - Time is linear in the size of the text, however many members an object has.
class JsonParser {
 public:
  /// Objects and arrays may nest this deep; the document's own object or array is level 1.
  static constexpr int kMaxDepth = 64;

  /// Parses designer data, a replay or a route: a fault, a repeated name included, is raised as a
  /// DataError naming `file` (and, for nesting too deep or a repeated name, the place).
  static Json Parse(std::string_view text, const std::string& file, RepeatedMembers repeated = RepeatedMembers::Refused);
  /// Parses `text` (a save, by default); on a fault returns nothing and describes it in `fault`.
  static std::optional<Json> TryParse(std::string_view text, JsonFault& fault,
                                      RepeatedMembers repeated = RepeatedMembers::LastValueWins);
};

}  // namespace Engine
