#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace UI::Widgets {

/// The root component of a floating text's template: the text and its colour.
///
/// The engine has no world-space text label yet, so the view keeps the values itself; when one
/// exists, the designer field `textMesh` will point at it and the setters will forward to it.
class FloatingTextView final : public Engine::Component {
 public:
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color color) { color_ = color; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  /// No designer fields yet (see the class comment).
  static void Describe(Engine::Fields<FloatingTextView>&) {}

 private:
  Engine::Color color_ = Engine::Color::white;
  std::string text_;
};

}  // namespace UI::Widgets
