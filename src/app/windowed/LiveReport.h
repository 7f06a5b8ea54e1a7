#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace App {

class GameRun;

/// Keeps a window run's report file up to date while the run plays, so that a run a person
/// plays (it goes on until the window closes) can be followed from outside by a tool or a test
/// driving the window: after each frame that added events, and otherwise once a second of game
/// time, the report so far (GameRun::ReportSoFar, with the runner's "playerX") is written beside
/// the file and renamed over it, so a reader always finds a whole report. The run's final report
/// replaces it at the end as before. A write that fails is logged once and not tried again. Frame thread only.
class LiveReport {
 public:
  /// `file`: the report's file; empty or "-" (standard output) keeps nothing up to date, and
  /// neither does a path that names something other than a regular file (see MayRenameOver).
  explicit LiveReport(const std::string& file);

  /// Whether a whole copy may be renamed over `file`: only when nothing is there yet or it is a
  /// regular file. A rename would put a plain file in the place of a device such as /dev/null,
  /// a named pipe or a symbolic link; those get only the run's final report, written into them.
  static bool MayRenameOver(const std::filesystem::path& file);

  /// After every frame of the run.
  void AfterFrame(const GameRun& run);

 private:
  static constexpr long kHeartbeatFrames = 60;  // frames between writes when nothing happens

  bool Write(const std::string& text) const;

  std::filesystem::path file_;
  bool enabled_;
  std::size_t events_ = 0;  // events in the copy last written
  long frames_ = 0;         // frames since it was written
};

}  // namespace App
