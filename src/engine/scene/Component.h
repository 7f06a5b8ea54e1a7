#pragma once
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Transform;

/// Which per-frame callbacks a component type overrides; the scene only ticks those.
enum TickFlags : unsigned {
  TickNone = 0,
  TickUpdate = 1u << 0,
  TickFixedUpdate = 1u << 1,
  TickLateUpdate = 1u << 2,
};

/// Something attached to a game object.
///
/// Lifecycle, all on the frame thread: Awake once, when the object is first active in the
/// hierarchy; OnEnable / OnDisable whenever the component becomes (in)active; Start once, before
/// its first tick; Update, FixedUpdate and LateUpdate while active (fixed steps come between the
/// two); OnDestroy when it is destroyed (at the end of the frame of the Destroy call). An error
/// raised from any callback is logged and stops that call only.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  /// Components that can be switched off (every one but Transform). Switching off inside a
  /// callback takes effect at once.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  /// The tick lists this component is still on.
  unsigned tickFlags() const { return tickFlags_; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions take the component off their tick list the first time they run, so
  // only components that override them are ticked. Overrides never call these.
  virtual void Update() { tickFlags_ &= ~TickUpdate; }
  virtual void FixedUpdate() { tickFlags_ &= ~TickFixedUpdate; }
  virtual void LateUpdate() { tickFlags_ &= ~TickLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Scene;
  friend struct ComponentAccess;

  GameObject* gameObject_ = nullptr;
  unsigned tickFlags_ = TickNone;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
};

}  // namespace Engine
