#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools {

/// How to run one level: where the runner should be across the track as it goes, and where to
/// lift the finger and press again (vaults). `path` holds [z, x] points (x between them is
/// interpolated, held beyond the ends).
struct Leg {
  std::vector<std::pair<float, float>> path{{0.0f, 0.0f}};
  std::vector<float> presses;
  float lookahead = 1.0f;  // metres ahead of the runner at which the path is read

  /// The wanted x across the track at `z`.
  float TargetX(float z) const;
};

/// One thing the pilot does, in a route's order.
struct RouteStep {
  enum class Kind { Play, Press, Focus, Pause, Wait };
  Kind kind = Kind::Play;
  Leg leg;               // Play: how to run the level
  std::string legFile;   // Play: the route file the leg comes from (resolved by Load), or empty
  std::string object;    // Press: the name of the object whose rectangle is pressed
  bool value = false;    // Focus: has the focus; Pause: is paused
  long frames = 0;       // Wait: frames to let go by
};

/// How a run is to be played, read from a small JSON file. One level:
///   {"level": 3, "path": [[0, 0], [20, 1.5], [30, -1]], "presses": [42, 47.5], "quitAfter": 90}
/// or several, as steps done one after the other:
///   {"level": 1, "startOn": "MainScreen", "steps": [
///     {"play": "level1-win.json"}, {"press": "ContinueButton"}, {"focus": 0}, {"wait": 30},
///     {"focus": 1}, {"play": {"path": [[0, 0]], "presses": []}}, {"press": "ContinueButton"}]}
/// `level` is the first level's number as players count it (1 is the first). A "play" step runs
/// a level: its finger presses on the play field (once an active object named `startOn` is up,
/// when given) and steers until the next step's button is up; a "play" naming a file takes that
/// one-level route's path, presses and lookahead (the file beside this one). "press" waits for an
/// active object of that name and presses the centre of its rectangle; "focus" and "pause" pass
/// a change to the application (0 or 1); "wait" lets frames go by. A route without steps is one
/// "play" step of its own path, presses and lookahead.
struct Route : Leg {
  /// A route is a few lines; anything near this is not one.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  int level = 1;
  double quitAfter = 120.0;
  std::string startOn;  // an object that must be up before a level's first press (empty: none)
  std::vector<RouteStep> steps;

  /// The number of levels the route plays.
  int levels() const;

  /// Reads and checks a route; a fault is raised as Engine::DataError naming `file` and the place.
  /// Steps naming a file keep only the name (Load reads them).
  static Route Parse(std::string_view text, const std::string& file);
  /// Parse of the file's text (a regular file or a pipe, at most kMaxFileBytes), with the play
  /// steps' files read from beside it; a file that cannot be read so is a DataError too.
  static Route Load(const std::string& file);
};

}  // namespace Tools
