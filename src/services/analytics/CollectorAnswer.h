#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Analytics::Sdk {

/// The collector's answer to a batch: {"confirmed": ["id", ...], ...}, the ids it has written
/// down (other members are ignored). Only confirmed events leave an outbox. Outside input.
class CollectorAnswer {
 public:
  /// Larger answers are not read (the HTTP client already cuts at 64 KiB).
  static constexpr std::size_t MAX_BYTES = std::size_t{64} << 10;

  /// The confirmed ids, or nothing with the reason in `why`: not JSON, not an object, no
  /// "confirmed" list, or an entry of it that is not a text.
  static std::optional<std::vector<std::string>> Read(std::string_view body, std::string& why);
};

}  // namespace Analytics::Sdk
