/*
 * Measures text through a loaded font, retrying on Error with the second path and finally
 * estimating from character counts.
 */
#include "engine/render/FontTextMeasurer.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Utf8.h"

namespace Engine {

Vector2 FontTextMeasurer::Measure(std::string_view text, std::string_view font, float fontSize) const {
  for (const std::string& path : {std::string(font), std::string()}) {
    try {
      return assets_.LoadFont(path)->Measure(text, fontSize);
    } catch (const Error&) {
      // fall through to the default font, then to the fixed advance
    }
  }
  // Counts code points, not bytes: "ab\nabcd" at size 10 gives 20 by 20. Empty text still counts
  // as one line.
  std::size_t longest = 0, current = 0, lines = 1;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U'\n') {
      ++lines;
      current = 0;
      continue;
    }
    longest = std::max(longest, ++current);
  }
  return {static_cast<float>(longest) * fontSize * 0.5f, static_cast<float>(lines) * fontSize};
}

}  // namespace Engine
