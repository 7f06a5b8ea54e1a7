#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace Engine {

class Runtime;
class Window;

/// Runs the game in a window: every frame it handles the window's events, runs the runtime's frame
/// with the real time since the previous one (at most kMaxDelta, so a pause in a debugger does not
/// fast-forward the game), which ends with the render system drawing, then presents the frame and
/// waits out the rest of the frame time at the target frame rate. Every kTrimInterval frames it
/// hands the heap's free pages back to the system (see Step).
class FrameDriver {
 public:
  static constexpr double kMaxDelta = 0.25;
  static constexpr long kTrimInterval = 60;

  FrameDriver(Runtime& runtime, Window& window);

  /// Frames per second to aim for; 0 or less runs as fast as the machine allows. 60 at first.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }
  /// Every frame advances the game by exactly `seconds` instead of the measured time (0 or less:
  /// measured again). The wall clock then only paces the frames, so a run plays as a headless one
  /// of the same step does, and slows down rather than skips on a machine too slow for the rate.
  void SetFixedFrameTime(double seconds) { fixedFrameTime_ = seconds; }
  /// Writes the first frame drawn at or after `seconds` of unscaled game time to the PNG `file`.
  void ScheduleScreenshot(double seconds, std::string file);
  /// Stops after `seconds` of unscaled game time.
  void QuitAfter(double seconds) { quitAfter_ = seconds; }

  /// Runs frames until the window asks to quit, Stop() is called or the quit-after time passes
  /// (after the last screenshot due by then); returns the number of frames run.
  long Run();
  /// One frame.
  void Step();
  /// Ends Run after the current frame.
  void Stop() { stopped_ = true; }

  long frames() const { return frames_; }
  /// Frames per second of wall-clock time over the frames run so far.
  double averageFps() const;

 private:
  struct Shot {
    double seconds;
    std::string file;
  };
  using Clock = std::chrono::steady_clock;

  static void ReturnFreePages();

  Runtime& runtime_;
  Window& window_;
  int targetFrameRate_ = 60;
  double fixedFrameTime_ = 0.0;
  double quitAfter_ = -1.0;
  std::vector<Shot> shots_;
  bool stopped_ = false;
  long frames_ = 0;
  bool started_ = false;
  Clock::time_point start_;
  Clock::time_point last_;
};

}  // namespace Engine
