#pragma once
#include "engine/ui/ITextMeasurer.h"

namespace Engine::Ui {

/// Measures text as if every character (UTF-8 code point) were `advance` × the font size wide
/// and every line one font size high; stands in until the renderer's font metrics exist, and
/// keeps headless layout independent of fonts.
class FixedAdvanceTextMeasurer final : public ITextMeasurer {
 public:
  explicit FixedAdvanceTextMeasurer(float advance = 0.5f) : advance_(advance) {}
  Vector2 Measure(std::string_view text, std::string_view font, float fontSize) const override;

 private:
  float advance_;
};

}  // namespace Engine::Ui
