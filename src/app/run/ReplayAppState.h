#pragma once
#include <cstddef>
#include <vector>

#include "engine/input/ReplayFile.h"

namespace App {

/// Plays a replay's focus and pause changes back: raises each on the application
/// (Engine::Application::NotifyFocus / NotifyPause, as the platform back end does) before its
/// frame runs, as the pointer's events are fed. Frame thread; the runtime must be current.
class ReplayAppState {
 public:
  explicit ReplayAppState(std::vector<Engine::AppStateEvent> events) : events_(std::move(events)) {}

  /// Before frame `frame` runs (counted as the input system counts): raises every change due.
  void BeforeFrame(long frame);

  /// True when the replay still has a press, a release or a focus or pause change at or after
  /// `frame`: something a run waits for (moves alone change nothing on a screen).
  static bool InputLeft(const Engine::ReplayFile& replay, long frame);

 private:
  std::vector<Engine::AppStateEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace App
