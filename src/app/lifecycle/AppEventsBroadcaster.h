#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Core::Lifecycle {

/// Turns the application's focus and pause callbacks into observer lists that plain objects can
/// join. Its object is made from a template of the project context and kept across scene changes
/// from the moment it is created. Both lists start with one observer that does nothing. Frame
/// thread only.
class AppEventsBroadcaster final : public Engine::Component {
 public:
  AppEventsBroadcaster();

  /// Raised with false when the application loses the focus, true when it gets it back.
  Engine::Event<bool> ApplicationFocus;
  /// Raised with true when the application is paused, false when it resumes.
  Engine::Event<bool> ApplicationPause;

  /// The application's callbacks (the engine calls them while the component lives).
  void OnApplicationFocus(bool hasFocus) { ApplicationFocus(hasFocus); }
  void OnApplicationPause(bool pauseStatus) { ApplicationPause(pauseStatus); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<bool>* focusSource_ = nullptr;  // the runtime's, joined while awake
  Engine::Event<bool>* pauseSource_ = nullptr;
  Engine::EventId focusId_ = 0;
  Engine::EventId pauseId_ = 0;
};

}  // namespace Core::Lifecycle
