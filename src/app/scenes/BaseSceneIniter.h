#pragma once
#include "app/scenes/SceneLoader.h"
#include "engine/di/IInitializable.h"

namespace Core::Scenes {

/// The flow object of one scene: made eagerly by the scene's installer, it starts the scene's
/// flow when the scene's container initialises its objects.
class BaseSceneIniter : public Engine::Di::IInitializable {
 public:
  explicit BaseSceneIniter(::Core::Scenes::SceneLoader& sceneLoader) : SceneLoader(sceneLoader) {}

  /// Runs the flow.
  void Initialize() override { RunSceneFlow(); }
  /// Starts what the scene does when it has started.
  virtual void RunSceneFlow() = 0;

 protected:
  ::Core::Scenes::SceneLoader& SceneLoader;
};

}  // namespace Core::Scenes
