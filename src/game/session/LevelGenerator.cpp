#include "game/session/LevelGenerator.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Error.h"
#include "engine/data/DataError.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/player/camera/CameraFollower.h"
#include "game/session/LevelContainer.h"
#include "game/session/LevelController.h"
#include "game/track/GroundLayer.h"
#include "game/track/LevelReward.h"
#include "game/session/LevelView.h"
#include "game/scales/ScalesController.h"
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

// What a level template must hold to be played, as its file is first built: "" when it holds it,
// else what was expected.
std::string MissingPart(const LevelView* view) {
  if (!view) return "a LevelView on the level's root";
  if (!view->PlayerSpawnPoint) return "a LevelView whose PlayerSpawnPoint names the runner's spawn point";
  const Scales::ScalesController* scales = view->ScalesController.Get();
  if (!scales) return "a LevelView whose ScalesController names the finish scales";
  if (scales->coins.empty())
    return "finish scales (\"" + scales->gameObject().name() + "\") that list the loose coins they count";
  return {};
}

// The runner is made at the spawn point and runs on what lies under it; with no ground there it
// would stand idle in the air or fall for ever. Ground is a solid collider of the ground layer
// within half a unit of the spawn point, looked for straight down.
constexpr float kGroundReach = 0.5f;

bool StandsOnGround(const Engine::Transform& spawn) {
  const Engine::Vector3 above = spawn.position() + Engine::Vector3::up * kGroundReach;
  return Engine::Physics::Raycast(above, Engine::Vector3::down, 2.0f * kGroundReach, Engine::LayerMask(Game::Level::kGroundLayerMask),
                                  Engine::QueryTriggerInteraction::Ignore);
}

// Where the level's file names its spawn point: the LevelView's field on the root.
std::string SpawnPointPlace(const Engine::TemplateDef& level) {
  const auto& components = level.root.components;
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i].type->IsA<LevelView>()) return "/components/" + std::to_string(i) + "/fields/PlayerSpawnPoint";
  return {};
}

}  // namespace

LevelGenerator::LevelGenerator(Data::LevelContainer& levelContainer, Engine::Di::Container& container)
    : levelContainer(levelContainer), container(container) {}

int LevelGenerator::LevelIndex(int levelNumber) const {
  const int last = static_cast<int>(levelContainer.Levels.size()) - 1;
  return std::clamp(levelNumber, 0, std::max(0, last));
}

std::unique_ptr<LevelController> LevelGenerator::Generate(int levelNumber) {
  const auto& levels = levelContainer.Levels;
  if (levels.empty()) throw Engine::Error("The LevelContainer has no levels: no level can be built");
  const int index = LevelIndex(levelNumber);
  const auto& reference = levels[static_cast<std::size_t>(index)];
  if (!reference) throw Engine::Error("The LevelContainer's level " + std::to_string(index) + " names no template");
  const std::shared_ptr<const Engine::TemplateDef> level = reference.Load();  // read on its first build

  ActiveSceneScope scope(container.scene());
  Engine::GameObject& root = Engine::Instantiate(*level, nullptr, &container);
  LevelView* view = root.GetComponent<LevelView>();
  if (std::string missing = MissingPart(view); !missing.empty()) {
    Engine::Destroy(&root);
    throw Engine::DataError(level->file, "", missing);
  }
  if (!StandsOnGround(*view->PlayerSpawnPoint)) {
    Engine::Destroy(&root);
    throw Engine::DataError(level->file, SpawnPointPlace(*level),
                            "a spawn point standing on the ground (there is no solid collider of layer 8 within "
                            "0.5 units under \"" + view->PlayerSpawnPoint->gameObject().name() + "\")");
  }
  return container.Instantiate<LevelController>(*view);
}

}  // namespace Game::Levels::Generator
