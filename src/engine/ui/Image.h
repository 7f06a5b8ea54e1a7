#pragma once
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::Ui {

/// A picture: a sprite (or a blank one) tinted by the colour, stretched over the rectangle.
///
///   Simple  the sprite covers the rectangle.
///   Sliced  the sprite's border keeps its size (one sprite pixel is one canvas unit) and the
///           middle stretches; borders wider than the rectangle shrink to fit.
///   Filled  only fillAmount (0..1) of the picture is drawn: Horizontal from the left
///           (fillOrigin 0) or the right (1), Vertical from the bottom (0) or the top (1),
///           Radial360 around the centre starting at the bottom (0), right (1), top (2) or
///           left (3), clockwise or not.
class Image final : public Graphic {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  void Populate(UiDrawList& list, const Rect& screen, float pixelsPerUnit) override;

  static void Describe(Fields<Image>& f);

 private:
  UiQuad MakeQuad(const Rect& screen, const Rect& uv) const;
  void AddSliced(UiDrawList& list, const Rect& screen, float pixelsPerUnit) const;
  void AddFilled(UiDrawList& list, const Rect& screen) const;

  Sprite sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace Engine::Ui
