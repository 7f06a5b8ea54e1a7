/*
 * Ties a context to one scene: the scene holds it, the scene's unloading event disposes it, and
 * the root objects are injected once the installers have run.
 */
#include "engine/di/SceneContext.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Engine::Di {

SceneContext& SceneContext::Create(Engine::Scene& scene, Context& parent) {
  auto context = std::make_shared<SceneContext>(scene, parent);
  scene.Attach(context);
  return *context;
}

SceneContext::SceneContext(Engine::Scene& scene, Context& parent) : Context(&parent), scene_(&scene) {
  GetContainer().scene_ = &scene;
  unloading_ = scene.OnUnloading.Join([this](Engine::Scene&) { Dispose(); });
}

SceneContext::~SceneContext() { Dispose(); }

void SceneContext::OnInstalled() {
  // Handles rather than raw pointers, so a root destroyed while an earlier one is being injected
  // reads as null below and is skipped.
  std::vector<Handle<GameObject>> roots;
  for (GameObject* root : scene_->GetRootGameObjects()) roots.emplace_back(root);
  for (const Handle<GameObject>& root : roots)
    if (GameObject* object = root.Get()) GetContainer().InjectGameObject(*object);
}

void SceneContext::OnDisposing() {
  if (!scene_) return;
  scene_->OnUnloading.Leave(unloading_);
  scene_ = nullptr;
  GetContainer().scene_ = nullptr;
}

}  // namespace Engine::Di
