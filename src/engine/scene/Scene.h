#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class GameObject;
class Transform;
class SceneManager;

/// One loaded scene: it owns its game objects and keeps its root objects in sibling order.
/// Whatever a scene's loader attaches (its dependency context, say) is released when the scene
/// unloads, after its objects are destroyed.
class Scene {
 public:
  Scene(SceneManager& manager, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  SceneManager& manager() const { return manager_; }

  /// A new empty object at this scene's root.
  GameObject& CreateGameObject(std::string name = "GameObject");
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  /// Finds the first component of type T in the scene's hierarchy, depth-first in sibling order.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  /// The first active object named `name`, depth-first in sibling order; objects under an
  /// inactive parent are not looked at. Null when there is none.
  GameObject* FindActiveObject(std::string_view name) const;

  /// Keeps `attachment` alive until the scene unloads; released in reverse order of attaching.
  void Attach(std::shared_ptr<void> attachment) { attachments_.push_back(std::move(attachment)); }
  /// Raised just before the scene's objects are destroyed on unload.
  Event<Scene&> OnUnloading;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;

  void AddRoot(Transform* t) { roots_.push_back(t); }
  void RemoveRoot(Transform* t);
  std::vector<Transform*>& MutableRoots() { return roots_; }
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void DestroyAllObjects();

  SceneManager& manager_;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<std::shared_ptr<void>> attachments_;
};

}  // namespace Engine

#include "engine/scene/GameObject.h"

namespace Engine {
template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (Transform* root : roots_)
    if (T* t = root->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
}  // namespace Engine
