#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/ReplayFile.h"

namespace Engine {
class InputSystem;
class Window;
}  // namespace Engine

namespace App {

/// The window's application events as the platform back end of the game: focus lost or gained
/// and minimised, hidden or restored reach the application (Engine::Application::NotifyFocus /
/// NotifyPause), where the game's lifecycle takes them (its application controller saves on a
/// loss of focus). Going to the background loses the focus first when the window still had it,
/// as on a phone. While paused the game stands still; a quit request is left to the frame loop.
/// When recording, each change is kept as a replay event at the frame the input system polls
/// next. Frame thread only, with the runtime current; leaves the window's events when it goes.
class WindowLifecycle {
 public:
  WindowLifecycle(Engine::Window& window, Engine::InputSystem& input, bool record);
  ~WindowLifecycle();
  WindowLifecycle(const WindowLifecycle&) = delete;
  WindowLifecycle& operator=(const WindowLifecycle&) = delete;

  /// True between a pause and the following resume.
  bool paused() const { return paused_; }
  /// The changes passed on so far, as a replay's events (empty unless recording).
  const std::vector<Engine::AppStateEvent>& recorded() const { return recorded_; }

 private:
  void OnFocusChanged(bool focused);
  void OnPauseChanged(bool paused);
  void Pass(Engine::AppStateKind kind, bool value);

  Engine::Window& window_;
  Engine::InputSystem& input_;
  bool record_;
  Engine::EventId focusId_;
  Engine::EventId pauseId_;
  bool focused_ = true;
  bool paused_ = false;
  std::vector<Engine::AppStateEvent> recorded_;
};

}  // namespace App
