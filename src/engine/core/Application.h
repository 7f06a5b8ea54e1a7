#pragma once
#include "engine/core/Event.h"

namespace Engine {

/// The application as the platform sees it, for the current runtime: whether it has the focus
/// and whether it runs in the foreground, as the platform back end reports them (the window on
/// desktop; a phone's activity), and the frame rate the game asks for. Frame thread only.
class Application {
 public:
  /// Frames per second the game asks for; -1 (the start value) leaves it to the platform.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Raised with false when the application loses the focus (also on its way to the
  /// background), with true when it gets it back.
  static Event<bool>& focusChanged();
  /// Raised with true when the application is paused (sent to the background), false when it
  /// resumes.
  static Event<bool>& pauseChanged();

  /// Called by the platform back end when the focus or the pause state changes.
  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool paused);
};

}  // namespace Engine
