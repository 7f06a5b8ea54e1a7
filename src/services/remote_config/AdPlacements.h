#pragma once
#include <optional>
#include <string>
#include <vector>

namespace RemoteConfig {

/// The placements at which one kind of advertisement may appear, read from a placements text:
/// a JSON object whose member "value" is an array of placement names, {"value":["main_screen"]}.
class AdPlacements {
 public:
  std::vector<std::string> value;  // placement names; empty when created

  /// Whether `placement` is one of them (exact, case-sensitive).
  bool HasPlacement(const std::string& placement) const;

  /// Reads a placements text, or gives nothing and says why in `why`. An object without "value"
  /// is an empty list; names that are not strings are left out (and said in `why`).
  static std::optional<AdPlacements> FromText(const std::string& text, std::string& why);
};

}  // namespace RemoteConfig
