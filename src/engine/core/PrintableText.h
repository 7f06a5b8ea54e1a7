#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// Text from a file, made safe to print in a message or a log: a damaged file must not send raw
/// bytes to the terminal. Valid UTF-8 is kept as it is; every byte that is not part of a valid
/// character, and every control character but tab and newline, becomes "\xNN". Escaping an
/// escaped text changes nothing, so texts that pass through several messages stay readable.
class PrintableText {
 public:
  static std::string Escape(std::string_view text);
};

}  // namespace Engine
