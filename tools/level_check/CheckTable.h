#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Tools {

/// One run of the level as the table shows it.
struct CheckRow {
  std::string run;                    // "replay level3-win", "idle", "sway ±60 px / 2 s"
  std::string result;                 // "victory", "loss", "FOREVER", "no end"
  std::optional<double> time;         // game seconds from the start press to the level's end
  std::optional<int> scalesCoins;     // loose coins counted on the scales
  std::optional<int> multiplier;      // a victory's multiplier
  std::string note;                   // what went wrong, or what was expected and met
  bool problem = false;               // the row fails the check
};

/// The level checker's table: one line per run, columns aligned, problems marked "!!".
void PrintTable(std::ostream& out, const std::vector<CheckRow>& rows);

}  // namespace Tools
