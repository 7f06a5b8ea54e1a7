#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/input/ReplayFile.h"
#include "services/ads/AdsScenario.h"

namespace Game::Levels {
class LevelController;
}

namespace App {

/// Without --quit-after a run stops after this much game time, so it never hangs.
inline constexpr double kDefaultTimeLimit = 600.0;
/// Game time of one frame: headless runs and window runs step the game by it.
inline constexpr double kFrameTime = 1.0 / 60.0;
/// Where a headless run's wall clock starts without --clock: 2026-01-01T00:00:00Z.
inline constexpr std::int64_t kHeadlessClockStart = 1767225600;

/// What every run of the game is told, with a window or without.
struct RunOptions {
  std::filesystem::path assetsRoot;
  std::optional<int> level;                  // set the saved level number first
  std::optional<Engine::ReplayFile> replay;  // the pointer input (without one: see the run's kind)
  std::optional<double> quitAfter;           // game seconds; the run stops there at the latest
  std::filesystem::path dataDir;             // the saves' folder (empty: the default one)
  /// Outside services' addresses by service name ("remote-config"), over those their settings give.
  std::map<std::string, std::string> serviceAddresses;
  /// The run's --ads scenario: the simulated ad network's behaviour and scripted requests.
  std::optional<Ads::AdsScenario> adsScenario;
  /// Level ends to play: the run stops after this many, once what follows the last is over
  /// (its end window's button pressed, or nothing left to press), or at the time limit.
  int levels = 1;
  /// Stop after the frame that first shows the main screen (start-up checks and timing; see
  /// MainScreenStop), whatever else was asked.
  bool quitAtMainScreen = false;
  /// The wall clock's start in seconds since 1970 UTC (--clock); unset: kHeadlessClockStart for
  /// a headless run (the same every run), the system's time for a window run.
  std::optional<std::int64_t> clockStart;
  /// An example scene to play instead of the game (after the project context, in place of the
  /// splash scene); no session comes, so the report holds the saved level and the time.
  std::optional<std::string> scene;
  /// Called after every frame with the level on the track (a tool or a bench looks at the runner).
  std::function<void(Game::Levels::LevelController*)> afterFrame;
  /// Asked between frames: true ends the run through the normal shutdown (a signal came).
  std::function<bool()> stopRequested;
};

}  // namespace App
