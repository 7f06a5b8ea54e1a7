#pragma once
#include <string_view>

#include "engine/core/Vector2.h"

namespace Engine::Ui {

/// Size of a text as the renderer will draw it. The UI uses it for preferred sizes and for the
/// widths of labels that fit their content. Called on the frame thread during layout; must not
/// touch the scene. The default (FixedAdvanceTextMeasurer) assumes every glyph is 0.5 × the font
/// size wide until the renderer's font metrics take over.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  /// Width and height in pixels of `text` (UTF-8, '\n' breaks lines) in `font` at `fontSize` pixels.
  virtual Vector2 Measure(std::string_view text, std::string_view font, float fontSize) const = 0;
};

}  // namespace Engine::Ui
