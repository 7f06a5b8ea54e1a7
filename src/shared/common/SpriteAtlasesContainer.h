#pragma once
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiValueTraits.h"

namespace Common {

/// The designers' sprite atlases (a data asset, resource "SpriteAtlasesContainer"), searched in
/// list order for a sprite by name.
struct SpriteAtlasesContainer {
  std::vector<Engine::AssetRef<const Engine::Ui::SpriteAtlas>> atlases;

  /// The first atlas's sprite called `name`; when no atlas has one, a fresh blank 100 x 100
  /// sprite (pivot at its centre), so a missing picture never stops a screen.
  Engine::Ui::Sprite GetSprite(std::string_view name) const;

  /// Designer field: "atlases".
  static void Describe(Engine::Fields<SpriteAtlasesContainer>& f) { f.Field("atlases", &SpriteAtlasesContainer::atlases); }
};

}  // namespace Common
