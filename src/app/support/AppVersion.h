#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace Support {

/// An application version of two to four dot-separated whole numbers (major, minor, optional
/// build, optional revision). An absent component orders below any present one, 0 included, so
/// 1.4 < 1.4.0.
class AppVersion {
 public:
  /// The version `text` spells, or nothing when it is not two to four non-negative numbers.
  static std::optional<AppVersion> Parse(std::string_view text);

  friend bool operator<(const AppVersion& a, const AppVersion& b) { return a.parts_ < b.parts_; }
  friend bool operator==(const AppVersion& a, const AppVersion& b) = default;

 private:
  explicit AppVersion(std::vector<unsigned long> parts) : parts_(std::move(parts)) {}
  // Shorter sorts first on a common prefix: exactly the absent-is-lower rule.
  std::vector<unsigned long> parts_;
};

}  // namespace Support
