#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine::Ui {

/// A label: UTF-8 text laid out in the rectangle by the renderer. The font size is in canvas
/// units. Preferred sizes come from the UI system's text measurer.
class Text final : public Graphic {
 public:
  Text() { color_ = Color::black; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Asset path of the font; empty: the default font.
  const std::string& font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }

  /// The size the whole text needs, in canvas units, without wrapping.
  Vector2 preferredSize() const;

  void Populate(UiDrawList& list, const Rect& screen, float pixelsPerUnit) override;

  static void Describe(Fields<Text>& f);

 private:
  std::string text_;
  std::string font_;
  float fontSize_ = 40.0f;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  bool wrap_ = true;
};

}  // namespace Engine::Ui
