#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools {

/// A replay to play on the level and what it should give.
struct ReplaySpec {
  std::filesystem::path file;
  std::optional<std::string> result;  // "victory" or "loss"; unset: whatever it gives
  std::optional<int> multiplier;      // a victory's multiplier; unset: the scales' top one
};

/// A command line the checker cannot run; the text says what was wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The level checker's command line:
///   level_check LEVEL.json [--assets DIR] [--replay FILE[=win|=win:M|=lose]]... [--no-replays]
///               [--time-limit SECONDS]
/// Without --replay the level's own replays are played: levelN-win.json and levelN-lose.json in
/// the assets' replays/ folder, N the level's number in the level list (or in its file name).
/// A replay's expectation comes from its name (-win, -lose) unless given after "=".
struct CheckOptions {
  static constexpr double kDefaultTimeLimit = 240.0;  // game seconds: 4 times the longest level
  static constexpr const char* kUsage =
      "usage: level_check LEVEL.json [--assets DIR] [--replay FILE[=win|=win:M|=lose]]... [--no-replays] "
      "[--time-limit SECONDS]";

  std::filesystem::path level;
  std::optional<std::filesystem::path> assets;  // unset: the game's own assets folder
  std::vector<ReplaySpec> replays;
  bool noReplays = false;
  double timeLimit = kDefaultTimeLimit;

  /// Reads the arguments after the program's name; a UsageError for anything else.
  static CheckOptions Parse(const std::vector<std::string>& args);
  /// The expectation a replay's file name gives: "-win" a victory, "-lose" a loss.
  static ReplaySpec FromName(const std::filesystem::path& file);
};

}  // namespace Tools
