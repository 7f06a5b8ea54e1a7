#pragma once
#include <memory>
#include <string>

#include "engine/core/Async.h"

namespace Engine {

class Scene;
class SceneManager;
enum class LoadSceneMode;

/// A scene load in the background, begun by SceneManager::BeginLoadScene. It runs in two stages,
/// each in the dispatcher's turn of a frame: first the scene's source is read (the scene
/// manager's preparer) and the scene is ready (progress 0.9, in the first turn after the start),
/// then it is activated (built, injected and woken; progress 1) as soon as activation is
/// allowed, in the same turn when it already was. While activation is not allowed the load
/// waits at 0.9. Completion carries the scene, or fails with the load's error: a scene nobody
/// knows fails in the first stage, before it is ready. A small copyable handle; frame thread
/// only.
class SceneLoadOperation {
 public:
  /// 0 until ready, 0.9 while waiting for activation, 1 once activated.
  float progress() const;
  /// True once the scene was activated, or the load failed.
  bool isDone() const;
  /// True at first: a load activates as soon as it is ready unless told otherwise in time.
  bool allowSceneActivation() const;
  /// Allowing it once the load is ready activates the scene in the next dispatcher turn.
  void SetAllowSceneActivation(bool allow);
  /// Completes when the scene has been activated.
  Async<Scene*> completion() const;

 private:
  friend class SceneManager;
  struct State;
  explicit SceneLoadOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace Engine
