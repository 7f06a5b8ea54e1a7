/*
 * Keeps a game object's components in step with its active state. The effective flag is derived
 * from the object's own flag, its parent's effective flag and a pending destroy request; a change
 * runs the component callbacks here and then passes down to the children. Components belong to
 * their object and are registered with the scene manager, which starts and ticks them, while the
 * objects themselves, children included, are owned one by one by their scene.
 */
#include "engine/scene/GameObject.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

template <typename Fn>
void Guarded(Component& c, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("scene", std::string(e.what()) + " (in " + what + " of " + c.name() + ")");
  }
}

}  // namespace

GameObject& GameObject::Create(std::string name) {
  return Runtime::Current().scenes().ActiveOrDefault().CreateGameObject(std::move(name));
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  // Marked awake and started up front and not registered with the scene manager, so the Transform
  // gets no Awake, Start or tick.
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->awoken_ = t->started_ = true;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw Error("A layer must be between 0 and 31, got " + std::to_string(layer));
  layer_ = layer;
}

Component& GameObject::Attach(std::unique_ptr<Component> owned) {
  if (!owned) throw Error("AddComponent was given no component");
  if (dynamic_cast<Transform*>(owned.get())) throw Error("A game object has exactly one Transform");
  Component& c = *owned;
  c.gameObject_ = this;
  // Every callback is assumed overridden until its base version runs once (see Component).
  c.tickFlags_ = TickUpdate | TickFixedUpdate | TickLateUpdate;
  components_.push_back(std::move(owned));
  // Registered before activation, so the component is already waiting for its Start when
  // activation marks starts as due.
  if (scene_) scene_->manager().Register(c);
  if (activeInHierarchy_) ActivateComponents();
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* p = transform_->parent();
  // A child switched on under an inactive parent still yields false, equal to its old value, so no
  // callback runs until the parent comes back.
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_) && !destroyRequested_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    ActivateComponents();
  } else {
    DeactivateComponents();
  }
  // The list may change while children react; walk a copy.
  std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::ActivateComponents() {
  // Index loop: a callback may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Tested on each pass, since a callback may have switched the object off.
    if (c->destroying_ || !activeInHierarchy_) continue;
    if (!c->awoken_) {
      // Set before the call, so the nested walk caused by adding a component in Awake does not
      // wake this one twice.
      c->awoken_ = true;
      Guarded(*c, "Awake", [c] { c->Awake(); });
    }
    if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
      c->enabledCalled_ = true;
      if (!c->started_ && scene_) scene_->manager().startsDue_ = true;  // its Start is due next
      Guarded(*c, "OnEnable", [c] { c->OnEnable(); });
    }
  }
}

void GameObject::DeactivateComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Limited to components that had their OnEnable, which keeps the two calls paired.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
    }
  }
}

void GameObject::MoveToScene(Scene* target) {
  if (target == scene_) return;
  // Must come before scene_ changes: the old scene finds the object by its slot there, and Adopt
  // then overwrites that slot.
  std::unique_ptr<GameObject> self = scene_ ? scene_->Release(this) : nullptr;
  scene_ = target;
  if (target && self) target->Adopt(std::move(self));
  for (Transform* child : transform_->children()) child->gameObject().MoveToScene(target);
}

}  // namespace Engine
