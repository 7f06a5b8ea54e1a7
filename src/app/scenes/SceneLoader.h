#pragma once
#include <string>

#include "app/scenes/SceneType.h"
#include "engine/core/Async.h"

namespace Engine {
enum class LoadSceneMode;
}

namespace Core::Scenes {

/// Loads and unloads the game's scenes on the current runtime's scene manager. Stateless; one
/// for the whole run (project context). Frame thread only.
class SceneLoader {
 public:
  /// The scene's name: "Loading", "Game" or "Ui".
  static std::string GetSceneNameByType(SceneType type);

  /// Replaces every loaded scene with the scene `name`. The switch happens in the dispatcher's
  /// turn of this frame, not inside the caller, which is often the scene being replaced (the
  /// splash scene asks while it is still starting).
  void LoadScene(const std::string& name);
  /// Starts loading `sceneType` in `mode` with its activation held back, reads the load's
  /// progress once a frame and, once it reaches 0.9, lets the scene activate and completes at
  /// once, without waiting for the activation itself. A load that cannot get there (a scene
  /// that is not there) is logged and fails.
  Engine::Async<void> LoadSceneAsync(SceneType sceneType, Engine::LoadSceneMode mode);
  /// Starts unloading `sceneType` and returns at once.
  void UnloadSceneAsync(SceneType sceneType);
};

}  // namespace Core::Scenes
