/*
 * Finds the line count and the longest line's code points in one pass, then scales both by the
 * font size.
 */
#include "engine/ui/FixedAdvanceTextMeasurer.h"

#include <algorithm>

namespace Engine::Ui {

Vector2 FixedAdvanceTextMeasurer::Measure(std::string_view text, std::string_view, float fontSize) const {
  if (text.empty()) return Vector2::zero;
  int lines = 1, column = 0, widest = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      column = 0;
    } else if ((c & 0xC0) != 0x80) {  // not a continuation byte: a new code point
      widest = std::max(widest, ++column);
    }
  }
  // "abc\nd" at size 20 and advance 0.5 measures 30 by 40.
  return {static_cast<float>(widest) * advance_ * fontSize, static_cast<float>(lines) * fontSize};
}

}  // namespace Engine::Ui
