// The level checker run as designers run it, a program on a level file: a good level of the game
// passes with a row per run; a level without a finish, one with a barrier across the track, an
// endless one and a faulty file each fail with the reason in the table or the message; a bad
// command line is refused with the usage; scales that never end the level are caught too.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The three paths come from macros that the build has to define as string literals.
const fs::path kProgram = LEVEL_CHECK_PROGRAM;
const fs::path kFixtures = LEVEL_CHECK_FIXTURES;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

// What a run of the program left behind. The status stays -1 if the command could not be started,
// a value no finished run yields.
struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Wraps an argument for the shell, within which nothing but the single quote itself is special.
// Each one closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the checker through the shell, with each argument quoted so that spaces and empty strings
// survive, and gathers all it prints before taking its exit status.
Outcome Check(const std::vector<std::string>& args) {
  std::string command = Quote(kProgram.string());
  for (const std::string& arg : args) command += " " + Quote(arg);
  // popen passes on standard output only; without this the error messages would be missing from
  // the outcome.
  command += " 2>&1";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) outcome.output.append(buffer.data(), n);
  // Called only after the output is read to its end, so the program cannot be stuck on a full pipe
  // while this waits for it.
  const int status = ::pclose(pipe);
  // A death by signal is mapped the way shells do it: signal 11 gives 139, which cannot be
  // mistaken for the statuses 0, 1 and 2 expected below.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

// The table's line for a run, found by the run's name at its start.
std::string Row(const std::string& output, const std::string& run) {
  // Returns the first line that starts with the name, or an empty string if there is none. A check
  // that something is absent from a row therefore also holds for a missing row, so pair it with
  // one for something present.
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(run, 0) == 0) return line;
  return {};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(LevelCheckProgram, AGoodLevelPassesWithItsReplaysAsRecordedAndEveryScriptedRunEnding) {
  const Outcome o = Check({(kAssets / "levels/Level1.json").string(), "--assets", kAssets.string()});
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_TRUE(Has(o.output, "as level 1 of 8 (\"Level1\")")) << o.output;
  const std::string win = Row(o.output, "replay level1-win");
  EXPECT_TRUE(Has(win, "victory") && Has(win, " 10 ") && Has(win, "x5") && Has(win, "as expected (victory x5)")) << win;
  const std::string lose = Row(o.output, "replay level1-lose");
  EXPECT_TRUE(Has(lose, "loss") && Has(lose, "as expected (loss)")) << lose;
  for (const char* run : {"idle", "sway ±60px every 1 s", "sway ±60px every 2 s", "sway ±60px every 4 s", "drag 1/3 screen"}) {
    // Scripted runs may win or lose, since only the recorded replays have a set result; what
    // matters is that they end and carry no "!!" complaint.
    const std::string row = Row(o.output, run);
    EXPECT_TRUE(Has(row, "victory") || Has(row, "loss")) << run << ": " << row;
    EXPECT_FALSE(Has(row, "!!")) << row;
  }
  // Two recorded replays and the five scripted runs above make seven.
  EXPECT_TRUE(Has(o.output, "level_check: OK (7 runs)")) << o.output;
}

// Without its finish line the runner of level 1 runs on into the scales and stands there.
TEST(LevelCheckProgram, ALevelWithoutAFinishFailsAndAWinningReplayOnItIsNotWon) {
  // A replay recorded on level 1 is given by hand. The file is not one of the game's eight levels,
  // so it is played as a ninth.
  const Outcome o = Check({(kFixtures / "NoFinish.json").string(), "--assets", kAssets.string(), "--replay",
                           (kAssets / "replays/level1-win.json").string()});
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_TRUE(Has(o.output, "as level 9 of 9 (\"NoFinish\")")) << o.output;
  const std::string win = Row(o.output, "replay level1-win");
  EXPECT_TRUE(Has(win, "FOREVER") && Has(win, "!! the runner stops advancing at z 7")) << win;
  const std::string idle = Row(o.output, "idle");
  EXPECT_TRUE(Has(idle, "FOREVER")) << idle;
  // A run can still end here by falling off the track, so a missing finish does not make every row
  // read FOREVER. The complaint about the finish zone is therefore looked for in the whole output.
  const std::string drag = Row(o.output, "drag 1/3 screen");
  EXPECT_TRUE(Has(drag, "loss") && Has(drag, "fell at z")) << drag;
  EXPECT_TRUE(Has(o.output, "!! the level has no finish zone: no run can win")) << o.output;
  EXPECT_TRUE(Has(o.output, "level_check: FAILED")) << o.output;
}

TEST(LevelCheckProgram, ARunnerStoppedByABarrierIsARunThatLastsForEver) {
  const Outcome o = Check({(kFixtures / "Blocked.json").string(), "--assets", kAssets.string()});
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_TRUE(Has(o.output, "no replays of this level")) << o.output;
  const std::string idle = Row(o.output, "idle");
  EXPECT_TRUE(Has(idle, "FOREVER") && Has(idle, "!! the runner stops advancing at z") && Has(idle, "seen at")) << idle;
}

TEST(LevelCheckProgram, ARunThatNeitherWinsNorLosesWithinTheLimitIsNamedWithTheLimit) {
  // The short limit is reached before any other verdict on the idle run, and the message must
  // quote the same 15 s.
  const Outcome o = Check({(kFixtures / "Endless.json").string(), "--assets", kAssets.string(), "--time-limit", "15"});
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_TRUE(Has(o.output, "runs stop at 15 s of game time")) << o.output;
  const std::string idle = Row(o.output, "idle");
  EXPECT_TRUE(Has(idle, "FOREVER") && Has(idle, "!! neither won nor lost within the 15 s limit")) << idle;
}

// Scales that wait a thousand seconds before they end: the level is never won after its finish.
TEST(LevelCheckProgram, ScalesThatNeverEndTheLevelAreARunThatLastsForEver) {
  const fs::path assets = fs::temp_directory_path() / ("level-check-scales-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left behind.
  fs::remove_all(assets);
  // The settings are changed in a full copy, so the source tree's own assets stay as they are.
  fs::copy(kAssets, assets, fs::copy_options::recursive);
  const fs::path settings = assets / "settings/ScalesSettings.json";
  std::ifstream in(settings);
  // The ordered variant keeps the keys in file order, so the rewritten file differs in the one
  // value and perhaps in layout.
  nlohmann::ordered_json scales = nlohmann::ordered_json::parse(in);
  // Closed before the same file is opened again for truncating.
  in.close();
  scales["DelayBeforeEnd"] = 1000;
  std::ofstream(settings, std::ios::trunc) << scales.dump(2);

  const Outcome o = Check({(assets / "levels/Level1.json").string(), "--assets", assets.string(), "--no-replays"});
  // The outcome already holds all the output, so the copy can go before the checks, whether or not
  // they pass.
  fs::remove_all(assets);
  EXPECT_EQ(o.status, 1) << o.output;
  const std::string idle = Row(o.output, "idle");
  // The times end at the decimal point, leaving the fraction open. The verdict comes about 30 s of
  // game time after the finish, far short of the thousand seconds the scales would wait.
  EXPECT_TRUE(Has(idle, "FOREVER") && Has(idle, "!! the scales never settle: the finish was reached at 14.") &&
              Has(idle, "seen at 44.")) << idle;
  EXPECT_FALSE(Has(o.output, "replay ")) << "--no-replays plays none";
}

TEST(LevelCheckProgram, AFaultyLevelFileIsRefusedNamingTheFileAndThePlace) {
  const Outcome o = Check({(kFixtures / "Broken.json").string(), "--assets", kAssets.string()});
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_TRUE(Has(o.output, "levels/Broken.json")) << o.output;
  // Places are JSON pointers counted from 0, so this is the position of the third child.
  EXPECT_TRUE(Has(o.output, "/children/2/position")) << o.output;
  EXPECT_TRUE(Has(o.output, "nothing played")) << o.output;
  EXPECT_FALSE(Has(o.output, "idle")) << o.output;
}

// Valid data that the game refuses when it builds the level: said once, nothing more played.
TEST(LevelCheckProgram, ALevelTheGameCannotBuildIsRefusedNamingThePlace) {
  const Outcome o = Check({(kFixtures / "Floating.json").string(), "--assets", kAssets.string()});
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_TRUE(Has(o.output, "the level cannot be built, nothing more played")) << o.output;
  EXPECT_TRUE(Has(o.output, "levels/Floating.json: /components/0/fields/PlayerSpawnPoint: expected a spawn point "
                            "standing on the ground")) << o.output;
  // Rules out the later sway rows only; whether an idle row appears is not checked.
  EXPECT_FALSE(Has(o.output, "sway")) << o.output;
}

// Status 2 stands for a command line that cannot be understood and comes with the usage text;
// status 1 stands for files that cannot be used. The path ending in ".." exists but is a folder,
// so existence alone is not enough.
TEST(LevelCheckProgram, MissingFilesAndBadFlagsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::string level = (kAssets / "levels/Level1.json").string();
  const Case cases[] = {
      {{}, 2, "no level file"},
      {{level, "--time-limit", "soon"}, 2, "--time-limit wants game seconds"},
      {{level, "--bogus"}, 2, "unknown option --bogus"},
      {{(kFixtures / "Missing.json").string()}, 1, "is not a file"},
      {{(kFixtures / "..").string()}, 1, "is not a file"},
      {{level, "--assets", (kFixtures / "NoAssets").string()}, 1, "cannot copy the assets folder"},
      {{level, "--assets", kAssets.string(), "--replay", (kFixtures / "Missing-win.json").string()}, 1,
       "cannot play the replay"},
  };
  for (const Case& c : cases) {
    const Outcome o = Check(c.args);
    EXPECT_EQ(o.status, c.status) << o.output;
    EXPECT_TRUE(Has(o.output, c.message)) << o.output;
    if (c.status == 2) {
      EXPECT_TRUE(Has(o.output, "usage: level_check LEVEL.json")) << o.output;
    }
  }
}

}  // namespace
