#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "app/cli/CommandLine.h"
#include "app/run/RunOptions.h"

namespace App {

/// What a program does with a window run. The window program plays it; the light program (the
/// one a headless run starts, which links no window system and no GL) hands the whole command
/// line over to the window program instead, once it has accepted it.
struct WindowMode {
  /// Plays a window run of the accepted options; returns the program's status.
  std::function<int(const CommandLine& options, const std::filesystem::path& assets)> play;
  /// Used instead of `play` when set: replaces the process, before anything starts (signal
  /// handlers included); returns a status only when it could not.
  std::function<int(char** argv)> handOver;
};

/// The program's main: parses the command line (a bad one is refused with the usage text and
/// status 2), prints --help, then runs headless or hands the run to `window`. Ends with the
/// run's status, or 128 + the signal that stopped it.
int ProgramMain(int argc, char** argv, const WindowMode& window);

/// Prints "stickstride: <why>" and the usage text on stderr; returns 2.
int Refuse(const std::string& why);

/// Writes `text` to the file `target` ("-": standard output); false when it could not.
bool WriteOutput(const std::string& target, const std::string& text);

/// What every run takes from the command line. The replay named there is loaded now: a bad one
/// is refused (false, after saying why) before anything starts.
bool ReadRunOptions(const CommandLine& options, const std::filesystem::path& assets, RunOptions& run);

/// The status a run that was asked to stop at the main screen ends with: 1, after saying so,
/// when the main screen never came up; else 0.
int MainScreenStatus(const CommandLine& options, bool shown);

/// Writes the report, then gives the status of the whole run: 1 when anything the user asked for
/// (the shutdown save included) could not be written, whatever else was, else `status`.
int WriteReport(const CommandLine& options, const std::string& json, bool saveFailed, int status = 0);

}  // namespace App
