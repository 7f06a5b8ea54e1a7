#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class TextMesh;
}

namespace UI::Widgets {

/// The root component of a floating text's template: the text and its colour, shown by the
/// world-space label `textMesh`. Without a label (a template that has none) the view keeps the
/// values itself, so the game reads the same either way.
class FloatingTextView final : public Engine::Component {
 public:
  Engine::Color Color() const;
  void SetColor(Engine::Color color);
  const std::string& Text() const;
  void SetText(std::string text);

  /// Designer field: "textMesh", the label (a TextMesh of the template).
  static void Describe(Engine::Fields<FloatingTextView>& f);

  // Designer field.
  Engine::Handle<Engine::TextMesh> textMesh;

 private:
  Engine::Color color_ = Engine::Color::white;
  std::string text_;
};

}  // namespace UI::Widgets
