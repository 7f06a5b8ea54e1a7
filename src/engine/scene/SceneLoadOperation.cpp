/*
 * Carries out a background scene load in two dispatcher turns or one. BeginLoadScene posts
 * MakeReady, which prepares the source and, if activation is allowed, activates at once; otherwise
 * SetAllowSceneActivation posts the activation later. The handles and the posted calls share one
 * State, and both success and failure end in Finish, which settles the completion.
 */
#include "engine/scene/SceneLoadOperation.h"

#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
constexpr float kReadyProgress = 0.9f;
}  // namespace

struct SceneLoadOperation::State {
  State(SceneManager& manager, std::string name, LoadSceneMode mode, Dispatcher& dispatcher)
      : manager(manager), name(std::move(name)), mode(mode), dispatcher(dispatcher) {}

  // The first dispatcher turn after the start: the scene's source is read, then the scene waits
  // for its activation.
  void MakeReady() {
    try {
      if (!manager.PrepareScene(name)) throw Error("Scene \"" + name + "\" is not known to the scene store");
    } catch (...) {
      // A failed preparation leaves ready false and progress at 0, so a later permission to
      // activate does nothing.
      Finish(nullptr, std::current_exception());
      return;
    }
    ready = true;
    progress = kReadyProgress;
    if (allowActivation) Activate();
  }

  void Activate() {
    activationPosted = false;
    if (!allowActivation || done) return;  // taken back before its turn came
    try {
      Scene& scene = manager.LoadScene(name, mode);
      // Set before Finish, as is done, so whoever hears the completion already reads a finished
      // load.
      progress = 1.0f;
      Finish(&scene, nullptr);
    } catch (...) {
      Finish(nullptr, std::current_exception());
    }
  }

  void Finish(Scene* scene, std::exception_ptr error) {
    done = true;
    if (error)
      source.Fail(std::move(error));
    else
      source.Complete(scene);
  }

  SceneManager& manager;
  std::string name;
  LoadSceneMode mode;
  Dispatcher& dispatcher;
  float progress = 0.0f;
  bool ready = false;
  bool done = false;
  bool allowActivation = true;
  bool activationPosted = false;
  AsyncSource<Scene*> source;
};

float SceneLoadOperation::progress() const { return state_->progress; }

bool SceneLoadOperation::isDone() const { return state_->done; }

bool SceneLoadOperation::allowSceneActivation() const { return state_->allowActivation; }

void SceneLoadOperation::SetAllowSceneActivation(bool allow) {
  state_->allowActivation = allow;
  if (!allow || !state_->ready || state_->done || state_->activationPosted) return;
  // Keeps one activation in the queue: allow, forbid and allow again before its turn posts once,
  // and that turn finds activation allowed.
  state_->activationPosted = true;
  // The posted call holds its own reference, so the load goes on even if the handles are dropped
  // meanwhile.
  std::shared_ptr<State> self = state_;
  state_->dispatcher.Post([self] { self->Activate(); });
}

Async<Scene*> SceneLoadOperation::completion() const { return state_->source.operation(); }

SceneLoadOperation SceneManager::BeginLoadScene(const std::string& name, LoadSceneMode mode) {
  auto state = std::make_shared<SceneLoadOperation::State>(*this, name, mode, context_.dispatcher());
  context_.dispatcher().Post([state] { state->MakeReady(); });
  return SceneLoadOperation(state);
}

// Without a preparer any name passes here, and an unknown one fails later, in LoadScene.
bool SceneManager::PrepareScene(const std::string& name) { return !preparer_ || preparer_(name); }

}  // namespace Engine
