/*
 * Turns a sprite into draw list quads for its screen rectangle. Populate skips fully transparent
 * images, then picks by type: one quad for Simple, up to nine for Sliced, and at most one for
 * Filled. Every quad comes from MakeQuad, which supplies the tinted colour and texture, so the
 * branches differ only in geometry, texture region and radial settings.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/core/Mathf.h"
#include "engine/data/Fields.h"
#include "engine/ui/UiValueTraits.h"

namespace Engine::Ui {

constexpr auto EnumNames(Image::Type) {
  return std::to_array<EnumName<Image::Type>>(
      {{Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"}, {Image::Type::Filled, "Filled"}});
}

constexpr auto EnumNames(Image::FillMethod) {
  return std::to_array<EnumName<Image::FillMethod>>({{Image::FillMethod::Horizontal, "Horizontal"},
                                                     {Image::FillMethod::Vertical, "Vertical"},
                                                     {Image::FillMethod::Radial360, "Radial360"}});
}

void Image::Describe(Fields<Image>& f) {
  DescribeGraphic(f);
  f.Field("sprite", &Image::sprite_)
      .Field("type", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillClockwise", &Image::fillClockwise_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

UiQuad Image::MakeQuad(const Rect& screen, const Rect& uv) const {
  UiQuad q;
  q.rect = screen;
  q.color = drawColor();
  q.texture = sprite_.texture;
  q.uv = uv;
  return q;
}

void Image::Populate(UiDrawList& list, const Rect& screen, float pixelsPerUnit) {
  if (drawColor().a <= 0.0f) return;
  switch (type_) {
    case Type::Simple:
      list.commands.push_back(MakeQuad(screen, sprite_.uv()));
      break;
    case Type::Sliced:
      AddSliced(list, screen, pixelsPerUnit);
      break;
    case Type::Filled:
      AddFilled(list, screen);
      break;
  }
}

void Image::AddSliced(UiDrawList& list, const Rect& screen, float pixelsPerUnit) const {
  const Rect uv = sprite_.uv();
  Vector2 tex = sprite_.textureSize;
  // Without a border or a known texture size there is nothing to slice by, so the sprite is
  // stretched whole.
  if (!sprite_.hasBorder() || tex.x <= 0.0f || tex.y <= 0.0f) {
    list.commands.push_back(MakeQuad(screen, uv));
    return;
  }
  const Vector4 b = sprite_.border;  // left, bottom, right, top
  // Borders on screen, shrunk together when the rectangle is too small for them.
  float left = b.x * pixelsPerUnit, right = b.z * pixelsPerUnit, bottom = b.y * pixelsPerUnit,
        top = b.w * pixelsPerUnit;
  // Two 30-pixel borders on a 40-pixel width get k = 40 / 60 and become 20 each, so the left and
  // right cuts meet instead of crossing.
  if (left + right > screen.width) {
    float k = screen.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > screen.height) {
    float k = screen.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const std::array<float, 4> xs{screen.x, screen.x + left, screen.xMax() - right, screen.xMax()};
  const std::array<float, 4> ys{screen.y, screen.y + bottom, screen.yMax() - top, screen.yMax()};
  // Texture cuts use the unshrunk borders, as fractions of the texture: 16 pixels of 64 is 0.25.
  // Squeezed corners therefore still show their whole picture.
  const std::array<float, 4> us{uv.x, uv.x + b.x / tex.x, uv.xMax() - b.z / tex.x, uv.xMax()};
  const std::array<float, 4> vs{uv.y, uv.y + b.y / tex.y, uv.yMax() - b.w / tex.y, uv.yMax()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect r = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
      // Drops cells without area, such as the middle column once the borders fill the width, or an
      // edge whose border is 0.
      if (r.width <= 0.0f || r.height <= 0.0f) continue;
      list.commands.push_back(MakeQuad(r, Rect::MinMax({us[col], vs[row]}, {us[col + 1], vs[row + 1]})));
    }
}

void Image::AddFilled(UiDrawList& list, const Rect& screen) const {
  // Clamped again because Describe binds the field itself, so a value need not have come through
  // SetFillAmount.
  const float a = Mathf::Clamp01(fillAmount_);
  if (a <= 0.0f) return;
  Rect r = screen, uv = sprite_.uv();
  if (fillMethod_ == FillMethod::Radial360) {
    // A radial fill keeps the full rectangle and texture region; the quad carries the fraction,
    // origin and direction for the renderer to cut by.
    UiQuad q = MakeQuad(r, uv);
    q.radialFill = a;
    // Clamped before the cast, so an out-of-range origin becomes the nearest of 0 to 3.
    q.radialOrigin = static_cast<RadialOrigin>(std::clamp(fillOrigin_, 0, 3));
    q.radialClockwise = fillClockwise_;
    list.commands.push_back(std::move(q));
    return;
  }
  // Linear fills are cropped here, picture and texture region alike.
  const bool fromFar = fillOrigin_ == 1;
  // Linear fills start at the left or bottom edge for any origin other than 1.
  if (fillMethod_ == FillMethod::Horizontal) {
    if (fromFar) {
      // The shift needs the full width, so it comes before the shrink: x 100, width 200 and amount
      // 0.25 give x 250 and width 50, with the right edge still at 300.
      r.x += r.width * (1.0f - a);
      uv.x += uv.width * (1.0f - a);
    }
    r.width *= a;
    uv.width *= a;
  } else {
    if (fromFar) {
      r.y += r.height * (1.0f - a);
      uv.y += uv.height * (1.0f - a);
    }
    r.height *= a;
    uv.height *= a;
  }
  list.commands.push_back(MakeQuad(r, uv));
}

}  // namespace Engine::Ui
