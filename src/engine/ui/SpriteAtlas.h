#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Sprite.h"

namespace Engine::Ui {

/// A texture cut into named sprites: designer data, one JSON file in textures/ beside its
/// picture, read through the resource store (resource path "ui/Main" is textures/ui/Main.json):
///
///     {"texture": "textures/ui/Main.png", "size": [1024, 1024],
///      "sprites": [{"name": "coins_icon", "rect": [0, 0, 128, 128],
///                   "border": [0, 0, 0, 0], "pivot": [0.5, 0.5]}]}
///
/// "rect" is x, y, width, height in pixels from the texture's lower-left corner; "border" (left,
/// bottom, right, top) and "pivot" are optional. Names are unique within an atlas.
class SpriteAtlas {
 public:
  SpriteAtlas(std::string texture, Vector2 size, std::vector<Sprite> sprites)
      : texture_(std::move(texture)), size_(size), sprites_(std::move(sprites)) {}

  const std::string& texture() const { return texture_; }
  Vector2 size() const { return size_; }
  const std::vector<Sprite>& sprites() const { return sprites_; }
  /// The sprite called `name`, or null when the atlas has none of that name.
  const Sprite* GetSprite(std::string_view name) const;

 private:
  std::string texture_;
  Vector2 size_;
  std::vector<Sprite> sprites_;
};

}  // namespace Engine::Ui
