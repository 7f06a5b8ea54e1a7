/*
 * Runs the loading scene as a chain of callbacks: two loads run side by side while the bar heads
 * for its waiting level, the last one to succeed schedules the final fill, and the bar's filled
 * event starts the unloading. The event is joined before any fill is asked for and left again in
 * Dispose.
 */
#include "app/scenes/LoadingSceneIniter.h"

#include <iterator>

#include "app/scenes/LoadingBarWidget.h"
#include "app/scenes/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenTimeline.h"

namespace Core::Scenes {
namespace {

// The fill the bar heads for while the scenes load.
constexpr float kLoadingFill = 0.9f;

}  // namespace

LoadingSceneIniter::LoadingSceneIniter(LoadingBarWidget& loadingBarWidget, ::Core::Scenes::SceneLoader& sceneLoader)
    : BaseSceneIniter(sceneLoader), loadingBarWidget(loadingBarWidget) {}

void LoadingSceneIniter::RunSceneFlow() {
  LoadingBarWidget* bar = loadingBarWidget.Get();
  if (!bar) return;
  bar->OnProgressBarFilled.Join(this, &LoadingSceneIniter::UnloadCurrentScene);
  bar->UpdateProgress(kLoadingFill);

  // Additive, because a single-mode load would replace the loading scene and the bar with it.
  Engine::Async<void> loads[] = {SceneLoader.LoadSceneAsync(SceneType::Game, Engine::LoadSceneMode::Additive),
                                 SceneLoader.LoadSceneAsync(SceneType::Ui, Engine::LoadSceneMode::Additive)};
  // Shared by both continuations: it starts at 2, the first success leaves 1 and returns, the
  // second reaches 0 and goes on. A failed load never counts down, so 0 is then out of reach.
  auto waiting = std::make_shared<int>(static_cast<int>(std::size(loads)));
  std::weak_ptr<LoadingSceneIniter*> flow = self_;
  for (const Engine::Async<void>& load : loads)
    load.Then([waiting, flow](const Engine::Async<void>& done) {
      if (done.IsFailed()) return;  // logged by the loader; the flow stops here
      if (--*waiting > 0) return;
      if (auto alive = flow.lock()) (*alive)->OnScenesLoaded();
    });
}

void LoadingSceneIniter::OnScenesLoaded() {
  LoadingBarWidget* bar = loadingBarWidget.Get();
  if (!bar) return;
  Engine::Handle<LoadingBarWidget> target(bar);
  Engine::TweenTimeline::Current()
      .DelayedCall(FILL_DELAY, [target] {
        if (target) target->UpdateProgress(1.0f);
      })
      .SetTarget(*bar);  // never runs once the bar is gone
}

void LoadingSceneIniter::UnloadCurrentScene() { SceneLoader.UnloadSceneAsync(SceneType::Loading); }

void LoadingSceneIniter::Dispose() {
  // The bar can be gone before this object is disposed; there is then nothing to leave.
  if (LoadingBarWidget* bar = loadingBarWidget.Get())
    bar->OnProgressBarFilled.Leave(this, &LoadingSceneIniter::UnloadCurrentScene);
}

}  // namespace Core::Scenes
