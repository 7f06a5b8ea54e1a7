#pragma once
#include <chrono>

namespace App {

class SessionReport;

/// --quit-at-main-screen: the run stops after the frame that first shows the main screen, and
/// says so on the log as that frame ends ("The main screen is up after 4 frames ..."), so that a
/// start-up check or a timer outside the process has a moment to look for. Frame thread only.
class MainScreenStop {
 public:
  /// Without `wanted` it never stops a run. The run's wall-clock time counts from here.
  explicit MainScreenStop(bool wanted);

  /// After every frame: true once the main screen has been shown and the run asked to stop
  /// there; the first time, it logs the frame, the game time and the wall-clock time.
  bool Reached(const SessionReport& report);
  /// The run asked to stop there, and the main screen came.
  bool reached() const { return reached_; }

 private:
  bool wanted_;
  bool reached_ = false;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace App
