#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/run/MainScreenStop.h"
#include "app/run/ReplayAppState.h"
#include "app/run/RunOptions.h"
#include "engine/input/IPointerSource.h"

namespace Engine {
class Runtime;
}

namespace App {

class GameRun;

/// Without a replay or a pointer nobody touches the screen.
struct HeadlessOptions : RunOptions {
  /// Drives the pointer instead of the replay (a tool that plays a level by rule).
  std::shared_ptr<Engine::IPointerSource> pointer;
  /// With `pointer`: whether it will still press or release (unset: it will not, so the run
  /// stops at its last level's end).
  std::function<bool()> inputLeft;
  /// Called before each frame with the frame the input system polls next, the runtime current
  /// (a tool passes focus changes to the application there, as a replay's are passed).
  std::function<void(long frame)> beforeFrame;
};

struct HeadlessResult {
  std::string reportJson;
  bool finished = false;  // the run's levels ended (victories or losses) before the time limit
  bool saveFailed = false;  // the shutdown save left a record unwritten (the log says why)
  bool mainScreenShown = false;  // the main screen came up during the run
};

/// The game without a window, at a fixed 60 frames per second on a simulated clock, on an
/// engine runtime of its own: the project context and the game scene load from their files, the
/// saved level is built and the replay's pointer (or the options' pointer) drives it; the
/// replay's focus and pause changes reach the application before their frames. The caller
/// steps it frame by frame until it is over; the same options always give the same report.
/// Designer-data faults are raised as Engine::DataError. Each call makes the game's runtime
/// current while it runs, so several games may be stepped in turn on one thread.
class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessOptions& options);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  /// Plays one frame unless the run is over: its levels were played (RunOptions::levels), the
  /// time limit is reached, the main screen came up (RunOptions::quitAtMainScreen), or a stop
  /// was requested.
  /// Returns whether a frame was played.
  bool Step();
  /// Shuts down as a quit does (every registered record is saved) and returns the report. Once.
  HeadlessResult Finish();

 private:
  bool Over() const;
  bool InputLeft() const;

  HeadlessOptions options_;
  std::unique_ptr<Engine::Runtime> runtime_;
  std::unique_ptr<GameRun> run_;
  std::unique_ptr<ReplayAppState> appState_;
  MainScreenStop mainScreen_;
  double limit_;
};

/// Plays a headless game to its end (the level's end report, or the time limit) and shuts it
/// down as a quit does.
HeadlessResult RunHeadless(const HeadlessOptions& options);

}  // namespace App
