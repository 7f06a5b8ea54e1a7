#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// JSON pointer pieces (RFC 6901), as error texts show places in designer files.
class JsonPointer {
 public:
  /// One reference token: "~" becomes "~0" and "/" becomes "~1".
  static std::string Escape(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else
        out += c;
    }
    return out;
  }
};

}  // namespace Engine
