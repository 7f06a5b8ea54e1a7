#include "game/session/LevelGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/Error.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/player/camera/CameraFollower.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelController.h"
#include "game/session/LevelReward.h"
#include "game/session/LevelView.h"
#include "shared/profile/BaseUserProfileModel.h"

namespace Game::Levels::Generator {

namespace {

// Makes the container's scene the active one while a level is built, so that the level and its
// character live in the game scene even when another scene was loaded after it.
class ActiveSceneScope {
 public:
  explicit ActiveSceneScope(Engine::Scene* scene) {
    if (!scene) return;
    Engine::SceneManager& scenes = Engine::Runtime::Current().scenes();
    previous_ = scenes.activeScene();
    scenes.SetActiveScene(*scene);
  }
  ~ActiveSceneScope() {
    if (previous_) Engine::Runtime::Current().scenes().SetActiveScene(*previous_);
  }
  ActiveSceneScope(const ActiveSceneScope&) = delete;
  ActiveSceneScope& operator=(const ActiveSceneScope&) = delete;

 private:
  Engine::Scene* previous_ = nullptr;
};

}  // namespace

LevelGenerator::LevelGenerator(Data::LevelContainer& levelContainer, Engine::Di::Container& container)
    : levelContainer(levelContainer), container(container) {}

std::unique_ptr<LevelController> LevelGenerator::Generate(int levelNumber) {
  const auto& levels = levelContainer.Levels;
  if (levels.empty()) throw Engine::Error("The LevelContainer has no levels: no level can be built");
  const int last = static_cast<int>(levels.size()) - 1;
  const int index = std::clamp(levelNumber, 0, last);
  const auto& level = levels[static_cast<std::size_t>(index)];
  if (!level) throw Engine::Error("The LevelContainer's level " + std::to_string(index) + " names no template");

  ActiveSceneScope scope(container.scene());
  Engine::GameObject& root = Engine::Instantiate(*level, nullptr, &container);
  LevelView* view = root.GetComponent<LevelView>();
  if (!view) {
    Engine::Destroy(&root);
    throw Engine::Error("The level template \"" + level.path() + "\" has no LevelView on its root");
  }
  return container.Instantiate<LevelController>(*view);
}

}  // namespace Game::Levels::Generator
