// Two complete games in one process: each on its own engine runtime and data folder, stepped in
// alternation frame by frame, writes exactly the report it writes when it plays alone. Nothing of
// one game (time, input, screen, tweens, delayed calls, saves) may leak into the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"
#include "shared/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using SaveTestSupport::TempFolder;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

struct Game {
  int level;  // 0 is the first level of the list
  const char* replay;
};

App::HeadlessOptions OptionsFor(const Game& game, const fs::path& dataDir) {
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = dataDir;
  options.level = game.level;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / (std::string(game.replay) + ".json")).string());
  return options;
}

std::string PlayAlone(const Game& game) {
  TempFolder saves;
  return App::RunHeadless(OptionsFor(game, saves.Path())).reportJson;
}

TEST(TwoGames, SteppedInAlternationEachWritesTheReportItWritesAlone) {
  // A coin level with a wall cut and a vault level: different tracks, lengths and endings.
  const Game first{0, "level1-win"};
  const Game second{6, "level7-lose"};
  const std::string firstAlone = PlayAlone(first);
  const std::string secondAlone = PlayAlone(second);

  TempFolder firstSaves, secondSaves;
  App::HeadlessGame a(OptionsFor(first, firstSaves.Path()));
  App::HeadlessGame b(OptionsFor(second, secondSaves.Path()));
  int frames = 0;
  for (bool aPlays = true, bPlays = true; aPlays || bPlays; ++frames) {
    if (aPlays) aPlays = a.Step();
    if (bPlays) bPlays = b.Step();
  }
  EXPECT_GT(frames, 600) << "both levels play for seconds";
  EXPECT_EQ(a.Finish().reportJson, firstAlone);
  EXPECT_EQ(b.Finish().reportJson, secondAlone);
}

}  // namespace
