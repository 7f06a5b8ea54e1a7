/*
 * Keeps a floating text's wording and colour in its own fields and in the optional label. Reads
 * prefer the label, writes go to both, and the outline labels made on waking follow the text
 * alone.
 */
#include "ui/widgets/FloatingTextView.h"

#include "engine/data/Instantiate.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace UI::Widgets {

void FloatingTextView::Awake() {
  const Engine::TemplateDef* ring = outline.get();
  if (!ring || !Engine::RenderSystem::Current().framesBuilt()) return;
  Engine::GameObject& copy = Engine::Instantiate(*ring, &transform());
  copy.transform().SetLocalPosition(Engine::Vector3::zero);
  copy.transform().SetLocalRotation(Engine::Quaternion::identity);
  for (Engine::TextMesh* label : copy.GetComponentsInChildren<Engine::TextMesh>()) {
    // The label may already hold text from its template, which the outline would lack until the
    // next SetText.
    label->text = Text();
    outline_.emplace_back(*label);
  }
}

Engine::Color FloatingTextView::Color() const { return textMesh ? textMesh->color : color_; }

void FloatingTextView::SetColor(Engine::Color color) {
  color_ = color;
  if (textMesh) textMesh->color = color;
}

const std::string& FloatingTextView::Text() const { return textMesh ? textMesh->text : text_; }

void FloatingTextView::SetText(std::string text) {
  if (textMesh) textMesh->text = text;
  for (const auto& edge : outline_)
    if (Engine::TextMesh* label = edge.Get()) label->text = text;
  // Moved last, because the label and the outline copy from `text` first.
  text_ = std::move(text);
}

void FloatingTextView::Describe(Engine::Fields<FloatingTextView>& f) {
  f.Field("textMesh", &FloatingTextView::textMesh).Field("outline", &FloatingTextView::outline);
}

}  // namespace UI::Widgets
