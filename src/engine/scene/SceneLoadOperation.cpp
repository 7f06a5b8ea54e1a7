#include "engine/scene/SceneLoadOperation.h"

#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
constexpr float kReadyProgress = 0.9f;
}  // namespace

struct SceneLoadOperation::State {
  enum class Stage { Loading, Ready, Activating, Done };

  State(SceneManager& manager, std::string name, LoadSceneMode mode, Dispatcher& dispatcher)
      : manager(manager), name(std::move(name)), mode(mode), dispatcher(dispatcher) {}

  // The first dispatcher turn after the start: nothing is left to read, the scene waits for
  // its activation.
  void MakeReady() {
    stage = Stage::Ready;
    if (allowActivation) Activate();
  }

  void Activate() {
    activationPosted = false;
    if (!allowActivation) return;  // taken back before its turn came
    stage = Stage::Activating;
    try {
      Scene& scene = manager.LoadScene(name, mode);
      stage = Stage::Done;
      source.Complete(&scene);
    } catch (...) {
      stage = Stage::Done;
      source.Fail(std::current_exception());
    }
  }

  SceneManager& manager;
  std::string name;
  LoadSceneMode mode;
  Dispatcher& dispatcher;
  Stage stage = Stage::Loading;
  bool allowActivation = true;
  bool activationPosted = false;
  AsyncSource<Scene*> source;
};

float SceneLoadOperation::progress() const {
  switch (state_->stage) {
    case State::Stage::Loading: return 0.0f;
    case State::Stage::Ready:
    case State::Stage::Activating: return kReadyProgress;
    case State::Stage::Done: break;
  }
  return state_->source.operation().IsFailed() ? kReadyProgress : 1.0f;
}

bool SceneLoadOperation::isDone() const { return state_->stage == State::Stage::Done; }

bool SceneLoadOperation::allowSceneActivation() const { return state_->allowActivation; }

void SceneLoadOperation::SetAllowSceneActivation(bool allow) {
  state_->allowActivation = allow;
  if (!allow || state_->stage != State::Stage::Ready || state_->activationPosted) return;
  state_->activationPosted = true;
  std::shared_ptr<State> self = state_;
  state_->dispatcher.Post([self] { self->Activate(); });
}

Async<Scene*> SceneLoadOperation::completion() const { return state_->source.operation(); }

SceneLoadOperation SceneManager::BeginLoadScene(const std::string& name, LoadSceneMode mode) {
  auto state = std::make_shared<SceneLoadOperation::State>(*this, name, mode, context_.dispatcher());
  context_.dispatcher().Post([state] { state->MakeReady(); });
  return SceneLoadOperation(state);
}

}  // namespace Engine
