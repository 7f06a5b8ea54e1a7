// Checks a level file before it ships: validates all designer data with the level in the game's
// list, plays the level's replays, an idle run and a few sways and drags on the game's headless
// run, and prints a table of how each run ended (see LevelCheck.h and CheckOptions.h).
//
//   level_check LEVEL.json [--assets DIR] [--replay FILE[=win|=win:M|=lose]]... [--no-replays]
//               [--time-limit SECONDS]
//
// Status: 0 all good; 1 a fault in the data, a run that can last for ever, or a replay that does
// not give what it expects; 2 a bad command line.
#include <iostream>
#include <string>
#include <vector>

#include "CheckOptions.h"
#include "LevelCheck.h"

int main(int argc, char** argv) {
  Tools::CheckOptions options;
  try {
    options = Tools::CheckOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const Tools::UsageError& e) {
    std::cerr << "level_check: " << e.what() << '\n' << Tools::CheckOptions::kUsage << '\n';
    return 2;
  }
  try {
    return Tools::LevelCheck(options).Run(std::cout);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "level_check: " << e.what() << '\n';
    return 1;
  }
}
