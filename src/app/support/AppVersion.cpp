/*
 * Turns dotted version text into a list of numbers, giving up on the whole text at the first bad
 * piece.
 */
#include "app/support/AppVersion.h"

#include <charconv>
#include <limits>

namespace Support {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  std::vector<unsigned long> parts;
  std::size_t start = 0;
  while (true) {
    // Without a further dot, find returns npos and min turns it into the text's length, which
    // marks the last piece.
    const std::size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view piece = text.substr(start, dot - start);
    unsigned long value = 0;
    // from_chars takes no sign, space or "+": only digits, and all of the piece.
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The empty check catches "", "1..2" and "1.4.", whose last piece starts at the text's end.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    // Keeps the limit the same where unsigned long is wider than unsigned int.
    if (value > std::numeric_limits<unsigned int>::max()) return std::nullopt;
    parts.push_back(value);
    if (dot == text.size()) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return AppVersion(std::move(parts));
}

}  // namespace Support
