#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Analytics {

/// What the IP-geolocation service answers that the game keeps: the members "country" and
/// "countryCode" of its JSON object (the others are ignored; a member left out reads as empty).
struct GeoAnswer {
  std::string country;
  std::string countryCode;

  /// The most of an answer that is read: a real one is a few hundred bytes.
  static constexpr std::size_t MAX_BYTES = 4096;

  /// The answer in `body`, or nothing with the reason in `why`: a body over MAX_BYTES, one that
  /// is not a JSON object, or a "country" or "countryCode" that is there but not a text. The
  /// texts end up in the support mail, so nothing else may stand in for them.
  static std::optional<GeoAnswer> Read(std::string_view body, std::string& why);
};

}  // namespace Analytics
