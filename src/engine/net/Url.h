#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An http:// or https:// address split the way a connection needs it: where to connect
/// (`origin`, "http://127.0.0.1:8787") and what to ask for there (`target`, "/remote-config?v=1").
struct Url {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // a name or an address; IPv6 addresses keep their brackets
  int port = 0;        // given, or the scheme's own (80, 443)
  std::string target;  // the path and query, "/" when the address has none; no fragment

  std::string origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

  /// Splits `text`, or gives nothing and says why in `why` (an address from the command line or
  /// a settings file: anything may come). User names, spaces and control characters are refused.
  static std::optional<Url> Parse(std::string_view text, std::string& why);
};

}  // namespace Engine
