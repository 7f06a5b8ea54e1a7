#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// A frame to capture: at this game time, into this PNG file.
struct ScreenshotRequest {
  double seconds = 0.0;
  std::string file;
};

/// The example scenes `--scene` may name: each shows one module of the game on its own, the way
/// its authors meant it to be used (a row per scene, so that new examples join without clashes).
const std::vector<std::string>& ExampleScenes();

/// The program's options, as parsed from its arguments.
struct CommandLine {
  bool headless = false;
  std::optional<std::string> dataDir;
  std::optional<int> level;
  std::optional<std::string> replayFile;
  std::optional<std::string> recordFile;
  std::optional<std::string> reportFile;  // "-" is standard output
  std::optional<std::string> remoteConfig;  // the remote configuration's address, over its setting
  std::optional<std::string> geolocation;   // the geolocation service's host, over its setting
  std::optional<std::string> adsFile;       // a JSON scenario for the simulated ad network

  std::optional<std::string> collector;     // the analytics collector's address, over its setting
  std::optional<double> quitAfter;
  int levels = 1;  // level ends to play before the run stops
  std::vector<ScreenshotRequest> screenshots;
  int windowWidth = 540;
  int windowHeight = 960;
  bool help = false;
  bool verbose = false;  // the log's debug lines too (each haptic pulse, ...)
  bool quitAtMainScreen = false;  // stop once the main screen's first frame is played
  bool checkData = false;  // read every designer file (every level too), report the faults and exit
  std::optional<std::int64_t> clock;  // the wall clock's start, seconds since 1970 UTC (--clock)
  std::optional<std::string> scene;  // an example scene (ExampleScenes) played instead of the game
};

/// Outcome of parsing: the options, or the reason they were refused.
struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were good
  bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name. Unknown flags, missing values and values out of
/// range are refused with a message naming the flag.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

/// The usage text printed with a refusal or for --help.
std::string UsageText();

}  // namespace App
