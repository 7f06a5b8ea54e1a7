/*
 * Measures a label's unwrapped size and turns the label into a single draw command, leaving line
 * layout to whoever reads the draw list.
 */
#include "engine/ui/Text.h"

#include "engine/data/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiValueTraits.h"

namespace Engine::Ui {

void Text::Describe(Fields<Text>& f) {
  DescribeGraphic(f);
  f.Field("text", &Text::text_)
      .Field("font", &Text::font_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::alignment_)
      .Field("wrap", &Text::wrap_);
}

Vector2 Text::preferredSize() const {
  static const FixedAdvanceTextMeasurer fallback;
  // Without a current runtime, or with one that has no UiSystem, the fixed-advance fallback still
  // gives a size.
  const UiSystem* ui = Runtime::HasCurrent() ? Runtime::Current().FindModule<UiSystem>() : nullptr;
  const ITextMeasurer& measurer = ui ? ui->textMeasurer() : fallback;
  return measurer.Measure(text_, font_, fontSize_);
}

void Text::Populate(UiDrawList& list, const Rect& screen, float pixelsPerUnit) {
  const Color c = drawColor();
  if (text_.empty() || c.a <= 0.0f) return;
  UiText t;
  t.rect = screen;
  t.text = text_;
  t.font = font_;
  // The draw list is in pixels: a font size of 40 at 1.5 pixels per unit becomes 60, while
  // preferredSize stays in canvas units.
  t.fontSize = fontSize_ * pixelsPerUnit;
  t.color = c;
  t.alignment = alignment_;
  t.wrap = wrap_;
  list.commands.push_back(std::move(t));
}

}  // namespace Engine::Ui
