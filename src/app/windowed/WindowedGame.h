#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/run/RunOptions.h"
#include "engine/core/Error.h"

namespace App {

/// Without a replay the mouse and touches steer.
struct WindowedOptions : RunOptions {
  std::vector<ScreenshotRequest> screenshots;
  int width = 540;  // the window, in pixels
  int height = 960;
  bool record = false;  // keep the pointer as played, as a replay (WindowedResult::recorded)
  int frameRate = 60;   // frames per second to pace to; 0 runs as fast as the machine allows
  std::string liveReport;  // the report's file, kept up to date while the run plays (LiveReport)
};

struct WindowedResult {
  std::string reportJson;  // as a headless run's, with "playerX" last
  bool finished = false;   // a scripted run's levels ended before its time limit
  std::optional<Engine::ReplayFile> recorded;
  long frames = 0;
  std::string videoDriver;  // "x11", "offscreen", ...
  bool saveFailed = false;  // the shutdown save left a record unwritten (the log says why)
  bool mainScreenShown = false;  // the main screen came up during the run
  std::vector<std::string> unwrittenScreenshots;  // asked for, but not taken or not written
};

/// No window could be opened (no display, no GL); the text says what to do instead.
class NoWindowError : public Engine::Error {
 public:
  using Engine::Error::Error;
};

/// Plays the game in a window: the same flow as a headless run (splash, loading, game and UI
/// scenes) drawn with OpenGL, each frame stepping the game by 1/60 s and paced to the frame
/// rate, so a recorded pointer replays headless to the same run. The pointer is the mouse and
/// touches, or the replay. Any run stops after the main screen's first frame when asked
/// (RunOptions::quitAtMainScreen). A scripted run (a replay, a time limit or screenshots) stops when its
/// levels have been played (RunOptions::levels), at its time limit, or once its last screenshot
/// is taken when it has no other limit; otherwise the windows' buttons go on from level to
/// level until the window is closed. Focus and pause changes reach the application (its
/// controller saves on a loss of focus) and are recorded with the pointer; a quit ends the run
/// with the shutdown save. Screenshots may be taken without a display (SDL's offscreen driver).
/// Raises NoWindowError when no window can be opened, Engine::DataError on designer-data faults.
WindowedResult RunWindowed(const WindowedOptions& options);

}  // namespace App
