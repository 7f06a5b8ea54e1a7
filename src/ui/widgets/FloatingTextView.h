#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class TextMesh;
}

namespace UI::Widgets {

/// The root component of a floating text's template: the text and its colour, shown by the
/// world-space label `textMesh`. Without a label (a template that has none) the view keeps the
/// values itself, so the game reads the same either way.
///
/// So that the text reads on a pale floor as on a dark one, a copy of `outline` (labels in a
/// dark colour set a little around and behind the face) is made under the view when it wakes,
/// if frames are drawn: a headless run never pays for it. Its labels take the view's text and
/// keep their own colour.
class FloatingTextView final : public Engine::Component {
 public:
  Engine::Color Color() const;
  void SetColor(Engine::Color color);
  const std::string& Text() const;
  void SetText(std::string text);
  /// The outline's labels (none before the view wakes, or when frames are not drawn).
  const std::vector<Engine::Handle<Engine::TextMesh>>& Outline() const { return outline_; }

  /// Designer fields: "textMesh", the label (a TextMesh of the template), and "outline", the
  /// template of the labels around it.
  static void Describe(Engine::Fields<FloatingTextView>& f);

  // Designer fields.
  Engine::Handle<Engine::TextMesh> textMesh;
  Engine::AssetRef<const Engine::TemplateDef> outline;

 protected:
  void Awake() override;

 private:
  Engine::Color color_ = Engine::Color::white;
  std::string text_;
  std::vector<Engine::Handle<Engine::TextMesh>> outline_;
};

}  // namespace UI::Widgets
