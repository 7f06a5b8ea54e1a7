#pragma once
#include "engine/core/Event.h"

namespace Engine {
class Window;
}

namespace App {

class GameRun;

/// The window's application events as the game takes them: losing focus or going to the
/// background saves every record (as the application does on a phone; a save that fails is
/// logged by the save system and play goes on); while paused (minimised,
/// hidden) the game stands still; a quit request is left to the frame loop, which ends the run
/// with the shutdown save. Frame thread only; leaves the window's events when it goes.
class WindowLifecycle {
 public:
  WindowLifecycle(Engine::Window& window, GameRun& run);
  ~WindowLifecycle();
  WindowLifecycle(const WindowLifecycle&) = delete;
  WindowLifecycle& operator=(const WindowLifecycle&) = delete;

  /// True between a pause and the following resume.
  bool paused() const { return paused_; }

 private:
  void OnFocusChanged(bool focused);
  void OnPauseChanged(bool paused);

  Engine::Window& window_;
  GameRun& run_;
  Engine::EventId focusId_;
  Engine::EventId pauseId_;
  bool paused_ = false;
};

}  // namespace App
