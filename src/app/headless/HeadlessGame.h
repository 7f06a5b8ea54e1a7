#pragma once
#include <memory>
#include <string>

#include "app/run/RunOptions.h"
#include "engine/input/IPointerSource.h"

namespace App {

/// Without a replay or a pointer nobody touches the screen.
struct HeadlessOptions : RunOptions {
  /// Drives the pointer instead of the replay (a tool that plays a level by rule).
  std::shared_ptr<Engine::IPointerSource> pointer;
};

struct HeadlessResult {
  std::string reportJson;
  bool finished = false;  // the level ended (victory or loss) before the time limit
};

/// Plays the game scene without a window at a fixed 60 frames per second on a simulated clock:
/// the project context and the game scene load from their files, the saved level is built, the
/// replay's pointer drives it, and the run stops at the level's end report (or the time limit).
/// Then it shuts down as a quit does: every registered record is saved. Designer-data faults
/// are raised as Engine::DataError; the same options always give the same report.
HeadlessResult RunHeadless(const HeadlessOptions& options);

}  // namespace App
