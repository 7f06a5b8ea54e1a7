/*
 * Forwards the engine's focus and pause events to this component's own lists, from Awake until
 * OnDestroy.
 */
#include "app/lifecycle/AppEventsBroadcaster.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Core::Lifecycle {

AppEventsBroadcaster::AppEventsBroadcaster() {
  ApplicationFocus.Join([](bool) {});
  ApplicationPause.Join([](bool) {});
}

void AppEventsBroadcaster::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  focusSource_ = &Engine::Application::focusChanged();
  pauseSource_ = &Engine::Application::pauseChanged();
  // The observers capture this, so OnDestroy has to remove them by these ids before the component
  // goes.
  focusId_ = focusSource_->Join([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
  pauseId_ = pauseSource_->Join([this](bool pauseStatus) { OnApplicationPause(pauseStatus); });
}

void AppEventsBroadcaster::OnDestroy() {
  // The sources are null if Awake never ran, and clearing them makes a repeated call harmless.
  if (focusSource_) focusSource_->Leave(focusId_);
  if (pauseSource_) pauseSource_->Leave(pauseId_);
  focusSource_ = pauseSource_ = nullptr;
}

}  // namespace Core::Lifecycle
