#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/FrameLoop.h"

namespace Engine::Di {

/// A composition context: a container, the installers that fill it and its place under a parent
/// context. `Start` runs the installers in order, then lets the container make its eager and
/// listed objects and initialise them; destroying the context disposes them. The project context
/// has no parent and lives for the whole run; scene contexts (SceneContext) have one.
/// A context must be destroyed before its parent.
class Context {
 public:
  explicit Context(Context* parent = nullptr);
  virtual ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  /// Appends an installer; installers run in the order they were added. Must come before Start.
  Installer& AddInstaller(std::unique_ptr<Installer> installer);
  template <typename TInstaller, typename... A>
  TInstaller& AddInstaller(A&&... args) {
    return static_cast<TInstaller&>(AddInstaller(std::make_unique<TInstaller>(std::forward<A>(args)...)));
  }

  /// Runs the installers, then starts the container (eager objects, lists, Initialize). An error
  /// stops the start; the context can then only be destroyed.
  void Start();
  /// Disposes the container's objects (reverse binding order). Runs once; the destructor calls it.
  void Dispose();

  /// Ticks the container's lists from `loop`: per-frame ticks after the components' Update,
  /// fixed ticks after their FixedUpdate, late ticks after their LateUpdate (hook order 0).
  /// Start does this with the current runtime's loop when no loop was given. The context must
  /// be disposed before the loop dies.
  void TickWith(FrameLoop& loop);

  Container& GetContainer() { return container_; }
  Context* Parent() const { return parent_; }
  bool Started() const { return container_.Started(); }

 protected:
  /// Called after the installers ran and before the container starts (a scene context injects
  /// its scene's components here).
  virtual void OnInstalled() {}
  /// Called first thing in Dispose.
  virtual void OnDisposing() {}

 private:
  Context* parent_;
  Container container_;
  std::vector<std::unique_ptr<Installer>> installers_;
  FrameLoop* loop_ = nullptr;
  std::vector<FrameLoop::HookId> hooks_;
  bool startCalled_ = false;
  bool disposed_ = false;
};

}  // namespace Engine::Di
