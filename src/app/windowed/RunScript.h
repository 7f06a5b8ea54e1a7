#pragma once
#include <string>
#include <vector>

#include "app/windowed/WindowedGame.h"

namespace Engine {
class FrameDriver;
}

namespace App {

class GameRun;

/// When a window run stops. A scripted run (a replay, --quit-after or screenshots) stops when its
/// levels have been played (RunOptions::levels), at its time limit, or once its last screenshot is taken when it has no other
/// limit; an unscripted one (a person playing) runs until the window closes.
class RunScript {
 public:
  /// Hands the driver every screenshot the run lives to take (the others are logged and dropped).
  RunScript(const WindowedOptions& options, Engine::FrameDriver& driver);

  bool scripted() const { return scripted_; }
  /// The screenshots dropped because the run stops before they are due.
  const std::vector<std::string>& dropped() const { return dropped_; }
  /// True when a scripted run has nothing more to do: its levels played (`inputLeft`: the
  /// replay still has something to press), or its time limit reached, and no shot pending.
  bool Done(const GameRun& run, bool inputLeft) const;
  /// Before each frame is stepped: the driver takes a shot from the first frame that ends at or
  /// after its time.
  void FrameStarting();

 private:
  bool shotPending() const { return lastShot_ > dueBy_; }

  bool scripted_;
  double limit_;
  double lastShot_ = -1.0;  // game time of the last screenshot scheduled (-1: none)
  double dueBy_ = -1.0;     // the end of the last frame as the driver reckoned it
  std::vector<std::string> dropped_;
};

}  // namespace App
