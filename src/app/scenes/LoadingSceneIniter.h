#pragma once
#include <memory>

#include "app/scenes/BaseSceneIniter.h"
#include "app/scenes/LoadingBarWidget.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/scene/Handle.h"

namespace Core::Scenes {

/// The loading scene's flow: it fills the bar to 0.9 while the game and UI scenes load side by
/// side, waits one second once both are in, fills the bar and then unloads its own scene, which
/// leaves the game and UI scenes loaded together. If a load never completes the flow stays where
/// it is (the bar at 0.9, the loading scene loaded). Frame thread only.
class LoadingSceneIniter final : public BaseSceneIniter, public Engine::Di::IDisposable {
 public:
  /// Seconds of game time between both scenes being in and the last fill.
  static constexpr float FILL_DELAY = 1.0f;

  using Inject = Engine::Di::Deps<LoadingBarWidget&, ::Core::Scenes::SceneLoader&>;
  LoadingSceneIniter(LoadingBarWidget& loadingBarWidget, ::Core::Scenes::SceneLoader& sceneLoader);
  LoadingSceneIniter(const LoadingSceneIniter&) = delete;
  LoadingSceneIniter& operator=(const LoadingSceneIniter&) = delete;

  /// Starts the loading flow and returns at once.
  void RunSceneFlow() override;
  /// Starts unloading the scene "Loading".
  void UnloadCurrentScene();
  /// Leaves the bar's OnProgressBarFilled.
  void Dispose() override;

 private:
  void OnScenesLoaded();

  // A handle: the bar is a component of the scene this object's context belongs to.
  Engine::Handle<LoadingBarWidget> loadingBarWidget;
  // Continuations of the loads hold this weakly, so that none runs into a disposed flow.
  std::shared_ptr<LoadingSceneIniter*> self_ = std::make_shared<LoadingSceneIniter*>(this);
};

}  // namespace Core::Scenes
