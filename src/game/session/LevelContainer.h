#pragma once
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"

namespace Game::Data {

/// The designers' ordered level list (designer data). Index 0 is the first level; every
/// template's root carries a LevelView. The list must not be empty.
struct LevelContainer {
  std::vector<Engine::AssetRef<const Engine::TemplateDef>> Levels;

  static void Describe(Engine::Fields<LevelContainer>& f) { f.Field("Levels", &LevelContainer::Levels); }
};

}  // namespace Game::Data
