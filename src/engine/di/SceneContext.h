#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"

namespace Engine::Di {

/// The context of one loaded scene, under a parent context (the project context, or another
/// scene's context whose bindings it must see). After its installers ran, it injects every
/// component of its scene (inactive objects included) before the container starts; its bindings
/// can find components in the scene's hierarchy. It is disposed when its scene starts unloading,
/// while the scene's objects still exist.
class SceneContext final : public Context {
 public:
  /// Makes the context of `scene` and attaches it to the scene, which then keeps it for its life.
  static SceneContext& Create(Engine::Scene& scene, Context& parent);

  SceneContext(Engine::Scene& scene, Context& parent);
  ~SceneContext() override;

  /// The scene, or null once it has started unloading.
  Engine::Scene* scene() const { return scene_; }

 protected:
  void OnInstalled() override;
  void OnDisposing() override;

 private:
  Engine::Scene* scene_;
  EventId unloading_ = 0;
};

}  // namespace Engine::Di
