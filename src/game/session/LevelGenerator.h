#pragma once
#include <memory>

#include "engine/di/Deps.h"

namespace Engine::Di {
class Container;
}
namespace Game::Data {
struct LevelContainer;
}
namespace Game::Levels {
class LevelController;
}

namespace Game::Levels::Generator {

/// Turns a level number into a live level: a copy of that template (injected, at the
/// template's own placement) and its LevelController. One per game scene.
class LevelGenerator {
 public:
  using Inject = Engine::Di::Deps<Data::LevelContainer&, Engine::Di::Container&>;
  LevelGenerator(Data::LevelContainer& levelContainer, Engine::Di::Container& container);

  /// Builds the level at LevelIndex(levelNumber). An Error when the list is empty or the
  /// template's root has no LevelView.
  std::unique_ptr<LevelController> Generate(int levelNumber);
  /// The index in the list that `levelNumber` builds: clamped into the list (-1 builds the
  /// first, a number past the end the last); 0 for an empty list.
  int LevelIndex(int levelNumber) const;

 private:
  Data::LevelContainer& levelContainer;
  Engine::Di::Container& container;
};

}  // namespace Game::Levels::Generator
