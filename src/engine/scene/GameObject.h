#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// A node of a scene: a name, a tag, a physics layer, an active flag and its components (the
/// first is always its Transform). Owned by its scene; destroy it with Engine::Destroy.
class GameObject final : public Object {
 public:
  /// Makes an empty object at the root of the active scene.
  static GameObject& Create(std::string name = "GameObject");

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  /// Physics layer, 0..31.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object (and so its subtree) on or off; components hear OnEnable/OnDisable.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  /// True from the Destroy call on (the object itself goes at the end of the frame).
  bool isDestroyed() const { return destroyRequested_; }

  /// Adds a component built from `args`; it wakes at once when the object is active.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  /// Adds an already built component (the component registry of designer data uses this).
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
  }
  /// Appends to `out`, so a caller that runs every frame can reuse one list.
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  }
  /// Depth-first, this object first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->children())
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  /// This object first, then each parent up to the root.
  template <typename T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ~GameObject() override;

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Transform;
  friend class Component;

  GameObject(std::string name, Scene* scene);
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void ActivateComponents();
  void DeactivateComponents();
  void MoveToScene(Scene* target);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool dying_ = false;  // inside the scene manager's destruction sweep
  std::size_t sceneSlot_ = 0;  // index in its scene's object list
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace Engine
