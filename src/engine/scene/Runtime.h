#pragma once
#include <memory>
#include <utility>

#include "engine/core/RuntimeContext.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// The engine instance: scenes, the frame loop and the engine modules that attach to them
/// (physics, tweens, rendering...), over a RuntimeContext that keeps its time, real clock,
/// dispatcher, delayed calls and per-instance state (input, screen, back ends). Several may
/// live at once; game objects, the Destroy shorthands and the static facades use the current
/// one. A new runtime is current on its thread until another is made current; the frame loop
/// makes its own current for each frame, and code that works on a runtime outside its frames
/// holds a Scope. Scenes are torn down before modules, so components may still reach their
/// modules in OnDestroy.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime current on this thread; throws an Error saying what to do when there is none.
  static Runtime& Current();
  static bool HasCurrent();

  /// Makes a runtime current on this thread while it lives, then puts back the one before.
  class Scope {
   public:
    explicit Scope(Runtime& runtime) : scope_(runtime.context()) {}

   private:
    RuntimeContext::Scope scope_;
  };
  void MakeCurrent() { context_->MakeCurrent(); }
  bool IsCurrent() const { return context_->IsCurrent(); }

  RuntimeContext& context() { return *context_; }
  SceneManager& scenes() { return *scenes_; }
  FrameLoop& loop() { return *loop_; }

  /// The module of type T, made on first use from this runtime (T(Runtime&)).
  template <typename T>
  T& Module() {
    return context_->GetOrMake<T>([this] { return std::make_shared<T>(*this); });
  }
  template <typename T>
  T* FindModule() const {
    return context_->Find<T>();
  }

 private:
  std::unique_ptr<RuntimeContext> context_;  // first made, last gone
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<FrameLoop> loop_;
};

}  // namespace Engine
