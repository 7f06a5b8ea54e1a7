#pragma once
#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class ShaderLibrary;

/// Measures UI texts with the renderer's fonts, as the renderer will draw them (hand it to the
/// UI's SetTextMeasurer). A font that cannot be loaded measures with the default font; without
/// any font every glyph is half the font size wide.
class FontTextMeasurer final : public Ui::ITextMeasurer {
 public:
  explicit FontTextMeasurer(ShaderLibrary& assets) : assets_(assets) {}
  Vector2 Measure(std::string_view text, std::string_view font, float fontSize) const override;

 private:
  ShaderLibrary& assets_;
};

}  // namespace Engine
