#include "ui/widgets/FloatingTextView.h"

#include "engine/render/TextMesh.h"

namespace UI::Widgets {

Engine::Color FloatingTextView::Color() const { return textMesh ? textMesh->color : color_; }

void FloatingTextView::SetColor(Engine::Color color) {
  color_ = color;
  if (textMesh) textMesh->color = color;
}

const std::string& FloatingTextView::Text() const { return textMesh ? textMesh->text : text_; }

void FloatingTextView::SetText(std::string text) {
  if (textMesh) textMesh->text = text;
  for (const auto& edge : outline)
    if (Engine::TextMesh* label = edge.Get()) label->text = text;
  text_ = std::move(text);
}

void FloatingTextView::Describe(Engine::Fields<FloatingTextView>& f) {
  f.Field("textMesh", &FloatingTextView::textMesh).Field("outline", &FloatingTextView::outline);
}

}  // namespace UI::Widgets
