#pragma once
#include <optional>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "engine/data/LazyAssetRef.h"
#include "engine/data/TemplateDef.h"

namespace Game::Data {

/// The designers' ordered level list (designer data). Index 0 is the first level; every
/// template's root carries a LevelView. The list must not be empty. Reading the list checks that
/// each level's file is there; a level's template is read when it is first built (a run builds
/// one or two of them), so a fault inside it is reported then (`--check-data` reads them all).
struct LevelContainer {
  std::vector<Engine::LazyAssetRef<const Engine::TemplateDef>> Levels;

  static void Describe(Engine::Fields<LevelContainer>& f) { f.Field("Levels", &LevelContainer::Levels); }
  /// Refuses a file with no levels: the game would have nothing to build.
  static void Check(const LevelContainer& record, const Engine::DataNode& root) {
    if (!record.Levels.empty()) return;
    std::optional<Engine::DataNode> levels = root.Find("Levels");
    (levels ? *levels : root).Fail("a \"Levels\" array of at least one level template (the LevelContainer has no levels)");
  }
};

}  // namespace Game::Data
