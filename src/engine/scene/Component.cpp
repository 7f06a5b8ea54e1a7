/*
 * Forwards identity queries to the owning game object, and turns changes of the enabled flag into
 * lifecycle callbacks.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes.
  if (!gameObject_->activeInHierarchy() || destroying_) return;
  if (value) {
    gameObject_->ActivateComponents();
  } else if (enabledCalled_) {
    // Cleared before the callback, so switching off again from inside OnDisable() can't run it
    // twice.
    enabledCalled_ = false;
    OnDisable();
  }
}

}  // namespace Engine
