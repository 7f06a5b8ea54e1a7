/*
 * Looks a sprite up by name and returns it by value, so callers hold their own copy.
 */
#include "shared/common/SpriteAtlasesContainer.h"

namespace Common {

Engine::Ui::Sprite SpriteAtlasesContainer::GetSprite(std::string_view name) const {
  for (const auto& atlas : atlases)
    if (atlas)
      if (const Engine::Ui::Sprite* sprite = atlas->GetSprite(name)) return *sprite;
  Engine::Ui::Sprite blank;  // no texture: a blank picture
  blank.rect = {0.0f, 0.0f, 100.0f, 100.0f};
  blank.textureSize = {100.0f, 100.0f};
  blank.pivot = {0.5f, 0.5f};
  return blank;
}

}  // namespace Common
