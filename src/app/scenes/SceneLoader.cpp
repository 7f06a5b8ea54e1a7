#include "app/scenes/SceneLoader.h"

#include <memory>

#include "engine/core/Dispatcher.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"

namespace Core::Scenes {
namespace {

// A load at this progress is ready and waits only for its activation.
constexpr float kReadyProgress = 0.9f;

// Looks at a load once per frame, in the dispatcher's turn, until it is ready. Copied into the
// queue each time rather than shared, so a runtime that ends while it waits leaves nothing behind.
struct ReadinessWatch {
  std::string name;
  Engine::SceneLoadOperation load;
  Engine::AsyncSource<void> done;
  std::weak_ptr<Engine::Dispatcher> dispatcher;

  void operator()() {
    if (load.isDone()) {  // failed before it was ready
      const std::string text = "Scene \"" + name + "\" could not be loaded: " + load.completion().ErrorText();
      Engine::Log::Error("scenes", text);
      done.Fail(text);
      return;
    }
    if (load.progress() < kReadyProgress) {
      if (auto next = dispatcher.lock()) next->Post(*this);
      return;
    }
    load.SetAllowSceneActivation(true);
    done.Complete();
  }
};

}  // namespace

std::string SceneLoader::GetSceneNameByType(SceneType type) {
  switch (type) {
    case SceneType::Loading: return "Loading";
    case SceneType::Game: return "Game";
    case SceneType::Ui: return "Ui";
  }
  throw Engine::Error("Unknown SceneType " + std::to_string(static_cast<int>(type)));
}

void SceneLoader::LoadScene(const std::string& name) {
  Engine::Runtime::Current().scenes().LoadSceneAsync(name, Engine::LoadSceneMode::Single);
}

Engine::Async<void> SceneLoader::LoadSceneAsync(SceneType sceneType, Engine::LoadSceneMode mode) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  const std::string name = GetSceneNameByType(sceneType);
  Engine::SceneLoadOperation load = runtime.scenes().BeginLoadScene(name, mode);
  load.SetAllowSceneActivation(false);
  ReadinessWatch watch{name, load, {}, runtime.context().dispatcherHandle()};
  Engine::Async<void> operation = watch.done.operation();
  runtime.context().dispatcher().Post(std::move(watch));
  return operation;
}

void SceneLoader::UnloadSceneAsync(SceneType sceneType) {
  Engine::Runtime::Current().scenes().UnloadSceneAsync(GetSceneNameByType(sceneType));
}

}  // namespace Core::Scenes
