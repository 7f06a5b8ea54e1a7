#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

/// A picture for images: a region of a texture. A sprite without a texture is a blank (white)
/// picture of its rect's size, which images tint with their colour.
struct Sprite {
  std::string name;
  std::string texture;        // asset path under assets/ ("textures/ui/Main.png"); empty: blank
  Rect rect;                  // the region in texture pixels, (0,0) the texture's lower-left corner
  Vector2 textureSize;        // the whole texture in pixels; zero: rect covers the whole texture
  Vector4 border;             // left, bottom, right, top in pixels: the frame kept unscaled by sliced images
  Vector2 pivot{0.5f, 0.5f};  // a fraction of rect

  /// The region in normalised texture coordinates.
  Rect uv() const {
    if (textureSize.x <= 0.0f || textureSize.y <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x, rect.height / textureSize.y};
  }
  bool hasBorder() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace Engine::Ui
