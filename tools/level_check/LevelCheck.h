#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CheckOptions.h"
#include "CheckTable.h"
#include "ScriptedFinger.h"

namespace Tools {

class ForeverWatch;
class LevelSandbox;

/// Checks one level file the way a designer needs before it ships: the game's own validation of
/// all designer data with the level in the level list, then the level played on the game's
/// headless run (the simulation a player gets, deterministic) by its replays, by a runner left to
/// itself, and by a few sways and drags of the kind a player makes; each run's result, time,
/// scales and multiplier go into a table, with every way it could go on for ever.
class LevelCheck {
 public:
  explicit LevelCheck(CheckOptions options);

  /// Runs the check and prints its report to `out`. Returns the program's status: 0 when the
  /// level validates, no run lasts for ever and every replay gives what it expects; 1 otherwise.
  int Run(std::ostream& out);

 private:
  struct Plan {
    std::string name;
    std::optional<ReplaySpec> replay;
    ScriptedFinger::Plan finger;  // without a replay: empty for a tap and nothing more
  };

  std::vector<Plan> Plans(const LevelSandbox& sandbox, std::ostream& out) const;
  /// Plays one run; `buildFault` gets the error of a level the game could not build.
  CheckRow Play(LevelSandbox& sandbox, const Plan& plan, std::string& buildFault);
  void Judge(const Plan& plan, const ForeverWatch& watch, CheckRow& row) const;

  CheckOptions options_;
  int topMultiplier_ = 5;
  bool noFinishSeen_ = false;  // a run built the level and found no finish zone in it
};

}  // namespace Tools
