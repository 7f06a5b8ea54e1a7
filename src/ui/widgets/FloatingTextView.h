#pragma once
#include <string>
#include <vector>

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
/// values itself, so the game reads the same either way. The labels of `outline` (dark copies
/// set a little behind and around it) take its text but keep their own colour, so the text reads
/// on a pale floor as on a dark one.
class FloatingTextView final : public Engine::Component {
 public:
  Engine::Color Color() const;
  void SetColor(Engine::Color color);
  const std::string& Text() const;
  void SetText(std::string text);

  /// Designer fields: "textMesh", the label (a TextMesh of the template), and "outline", the
  /// labels around it that follow its text.
  static void Describe(Engine::Fields<FloatingTextView>& f);

  // Designer fields.
  Engine::Handle<Engine::TextMesh> textMesh;
  std::vector<Engine::Handle<Engine::TextMesh>> outline;

 private:
  Engine::Color color_ = Engine::Color::white;
  std::string text_;
};

}  // namespace UI::Widgets
