/*
 * Walks the text one character at a time and builds an escaped copy. Escape asks CharacterLength
 * how many bytes at the front form a valid character, copies those or writes a single byte as hex,
 * then moves on. Nothing is kept between calls.
 */
#include "engine/core/PrintableText.h"

namespace Engine {
namespace {

// Length of the valid UTF-8 character at the start of `text`, or 0 (RFC 3629: no overlong
// forms, no surrogates, nothing past U+10FFFF).
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so a character cut off at the end of the text is rejected without
  // reading past it.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string PrintableText::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = CharacterLength(text);
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7F) && lead != '\n' && lead != '\t';
    // A failure consumes one byte only, so scanning resumes at the very next one: E2 82 41 gives
    // "\xe2\x82A".
    if (length == 0 || control) {
      out += "\\x";
      out += kHex[lead >> 4];
      out += kHex[lead & 0xF];
      length = 1;
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace Engine
