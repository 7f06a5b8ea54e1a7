#pragma once
#include "app/scenes/BaseSceneIniter.h"
#include "engine/di/Deps.h"

namespace Core::Scenes {

/// The first scene's flow: it only switches to the loading scene, which replaces it.
class SplashSceneIniter final : public BaseSceneIniter {
 public:
  using Inject = Engine::Di::Deps<::Core::Scenes::SceneLoader&>;
  explicit SplashSceneIniter(::Core::Scenes::SceneLoader& sceneLoader) : BaseSceneIniter(sceneLoader) {}

  /// Loads "Loading" in single mode.
  void RunSceneFlow() override;
};

}  // namespace Core::Scenes
