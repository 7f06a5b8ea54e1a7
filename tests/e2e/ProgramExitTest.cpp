// The real program as a shell or a CI job sees it: how a run that is stopped by a signal ends,
// what it still writes, and the exit status when something asked for cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ProgramEnvironment;
using E2e::ReadAll;

const fs::path kProgram = STICKSTRIDE_PROGRAM;


class ProgramExitTest : public ::testing::Test {
 protected:
  ProgramExitTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->name());
    for (char& c : name)
      if (c == '/') c = '-';
    dir_ = fs::temp_directory_path() / ("stickstride-exit-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "saves");
    // Nobody touches the screen: the level never starts and the run would go on to its limit.
    std::ofstream(dir_ / "still.json") << R"({"version": 1, "screen": {"width": 540, "height": 960}, "frameRate": 60, "pointer": []})";
  }
  ~ProgramExitTest() override { fs::remove_all(dir_); }

  /// A headless run of level 0 with the still replay, its report into report.json.
  std::vector<std::string> Headless(const std::string& quitAfter, const fs::path& saves) const {
    return {kProgram.string(), "--headless", "--level", "0", "--data-dir", saves.string(), "--replay",
            (dir_ / "still.json").string(), "--quit-after", quitAfter, "--report", (dir_ / "report.json").string()};
  }
  std::string Log() const { return ReadAll(dir_ / "program.log"); }
  nlohmann::json Report() const { return nlohmann::json::parse(ReadAll(dir_ / "report.json"), nullptr, false); }

  /// How many save files there are under `saves`, each checked to parse whole (the data folder
  /// also keeps the lock file of the run that used it, and the analytics services' outboxes once
  /// an event was sent: those must be whole too, but are not saves).
  static int ReadableSaves(const fs::path& saves) {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(saves, ec)) {
      if (entry.is_directory() || entry.path().filename() == ".lock") continue;  // the run's data-folder lock
      if (entry.path().parent_path().parent_path().filename() == "Analytics") {
        if (entry.path().filename() == "outbox.json") {
          EXPECT_FALSE(nlohmann::json::parse(ReadAll(entry.path()), nullptr, false).is_discarded()) << entry.path();
        }
        continue;
      }
      EXPECT_EQ(entry.path().extension(), ".sav") << "left behind: " << entry.path();
      EXPECT_FALSE(nlohmann::json::parse(ReadAll(entry.path()), nullptr, false).is_discarded()) << entry.path();
      ++count;
    }
    return count;
  }

  fs::path dir_;
};

struct SignalCase {
  const char* name;
  int first;
  int second;  // 0: none; else sent right after the first, while the run shuts down
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class StopSignalTest : public ProgramExitTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(StopSignalTest, ARunStoppedBySignalSavesWritesItsReportAndExitsWith128PlusTheSignal) {
  const SignalCase c = GetParam();
  ChildProcess game(Headless("100000", dir_ / "saves"), ProgramEnvironment({}), (dir_ / "program.log").string());
  ASSERT_TRUE(game.started());
  // The save files appear while the game loads: the program is past its start by then.
  auto until = std::chrono::steady_clock::now() + 30s;
  auto saved = [&] {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "saves", ec))
      if (entry.path().extension() == ".sav") return true;
    return false;
  };
  while (!saved() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(saved()) << Log();
  std::this_thread::sleep_for(200ms);
  kill(game.pid(), c.first);
  if (c.second) kill(game.pid(), c.second);

  auto status = game.WaitStatus(60s);
  ASSERT_TRUE(status) << "the program did not end after the signal:\n" << Log();
  ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status) << ":\n" << Log();
  // Two signals pending together may be taken in either order: the status names the one taken.
  const int code = WEXITSTATUS(*status);
  EXPECT_TRUE(code == 128 + c.first || (c.second && code == 128 + c.second)) << "status " << code << "\n" << Log();
  const nlohmann::json report = Report();
  ASSERT_TRUE(report.is_object()) << "no report:\n" << Log();
  EXPECT_EQ(report["result"], "running");
  EXPECT_EQ(report["level"], 0);
  EXPECT_LT(report["gameTime"].get<double>(), 100000.0);
  EXPECT_GT(ReadableSaves(dir_ / "saves"), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT, 0}, SignalCase{"Terminate", SIGTERM, 0},
                                           SignalCase{"HangUp", SIGHUP, 0}, SignalCase{"Quit", SIGQUIT, 0},
                                           SignalCase{"TerminateThenInterrupt", SIGTERM, SIGINT},
                                           SignalCase{"HangUpThenQuit", SIGHUP, SIGQUIT}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// Every output the user asked for that could not be written fails the run; what could be
// written still is.
TEST_F(ProgramExitTest, AnOutputThatCannotBeWrittenMakesTheStatusOneAndTheRestIsStillWritten) {
  std::ofstream(dir_ / "afile") << "not a folder";
  struct Case {
    const char* what;
    std::vector<std::string> argv;
    std::map<std::string, std::string> env;
    std::string stdoutFile;
    int status;
    bool reportFile;  // the run writes report.json
  };
  const fs::path unwritable = dir_ / "afile" / "saves";  // under a plain file: no folder can be made
  std::vector<std::string> toStdout = Headless("0.5", dir_ / "saves");
  toStdout.back() = "-";
  const std::vector<std::string> shot = {kProgram.string(), "--level", "0", "--data-dir", (dir_ / "saves").string(),
                                         "--window", "270x480", "--screenshot", "0.1:" + (dir_ / "no" / "shot.png").string(),
                                         "--report", (dir_ / "report.json").string()};
  const std::map<std::string, std::string> offscreen = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}};
  const std::vector<Case> cases = {
      {"all written", Headless("0.5", dir_ / "saves"), {}, "", 0, true},
      {"the report to a full standard output", toStdout, {}, "/dev/full", 1, false},
      {"a screenshot into a missing folder", shot, offscreen, "", 1, true},
      {"the shutdown save", Headless("0.5", unwritable), {}, "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_ / "report.json");
    fs::remove(dir_ / "program.log");
    ChildProcess game(c.argv, ProgramEnvironment(c.env), (dir_ / "program.log").string(), false, c.stdoutFile);
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.Wait(60s), c.status) << Log();
    if (c.status != 0) {
      EXPECT_NE(Log().find("stickstride: "), std::string::npos) << "no word of what failed";
    }
    if (c.reportFile) {
      EXPECT_EQ(Report()["level"], 0) << Log();
    }
  }
}

// A missing or empty assets folder: the program says where it looked and what is missing.
TEST_F(ProgramExitTest, WithoutTheGameSceneTheProgramSaysWhichFolderItSearched) {
  fs::create_directories(dir_ / "empty");
  struct Case {
    fs::path assets;
    std::string says;
  };
  const std::vector<Case> cases = {
      {dir_ / "empty", "no game scene: \"" + (dir_ / "empty" / "scenes" / "Game.json").string() + "\" does not exist"},
      {dir_ / "nowhere", "no game scene: the assets folder \"" + (dir_ / "nowhere").string() + "\" does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assets.string());
    fs::remove(dir_ / "program.log");
    ChildProcess game(Headless("0.5", dir_ / "saves"), ProgramEnvironment({{"STICKSTRIDE_ASSETS", c.assets.string()}}),
                      (dir_ / "program.log").string());
    ASSERT_TRUE(game.started());
    auto status = game.Wait(30s);
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    EXPECT_NE(Log().find(c.says), std::string::npos) << Log();
    EXPECT_NE(Log().find("STICKSTRIDE_ASSETS"), std::string::npos) << Log();
  }
}

// --quit-at-main-screen, as a start-up check: the run stops once the main screen is up, says so
// on its standard error, and fails when the main screen never came (here: stopped before it).
TEST_F(ProgramExitTest, AskedToStopAtTheMainScreenTheRunSaysWhenItCameOrFailsWhenItNeverDid) {
  struct Case {
    const char* quitAfter;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"600", 0, "The main screen is up after "},
      {"0.02", 1, "stickstride: the main screen never came up (--quit-at-main-screen)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quitAfter);
    fs::remove_all(dir_ / "saves");
    fs::remove(dir_ / "program.log");
    std::vector<std::string> argv = Headless(c.quitAfter, dir_ / "saves");
    argv.push_back("--quit-at-main-screen");
    ChildProcess game(argv, ProgramEnvironment({}), (dir_ / "program.log").string());
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.Wait(30s), c.status) << Log();
    EXPECT_NE(Log().find(c.says), std::string::npos) << Log();
    EXPECT_EQ(Report()["result"], "running") << "the report is written either way";
    EXPECT_GT(ReadableSaves(dir_ / "saves"), 0) << "and the shutdown save";
  }
}

// A run reads a level when it builds it, so a level it does not build cannot stop it; --check-data
// reads every level and names the faulty one, as does a run that builds it.
TEST_F(ProgramExitTest, AFaultyLevelIsNamedByCheckDataAndByTheRunThatBuildsItOnly) {
  const fs::path assets = dir_ / "assets";
  fs::copy(fs::path(STICKSTRIDE_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
  std::string level = ReadAll(assets / "levels" / "Level2.json");
  const std::size_t at = level.find("\"position\": [");
  ASSERT_NE(at, std::string::npos);
  level.replace(at, std::string("\"position\": [").size(), "\"position\": \"up\", \"was\": [");
  std::ofstream(assets / "levels" / "Level2.json", std::ios::trunc) << level;
  const std::string fault = "levels/Level2.json: /children/";
  const std::string trail = "(reached from settings/LevelContainer.json: /Levels/1)";

  struct Case {
    const char* what;
    std::vector<std::string> argv;
    fs::path assets;
    int status;
    std::string says;  // in the output
    bool namesTheFault;
  };
  std::vector<std::string> second = Headless("1", dir_ / "saves");
  second[3] = "1";  // --level 1 builds the second level of the list
  const std::vector<Case> cases = {
      {"check the game's data", {kProgram.string(), "--check-data"}, fs::path(STICKSTRIDE_SOURCE_DIR) / "assets", 0,
       "reads whole (8 levels)", false},
      {"check the faulty copy", {kProgram.string(), "--check-data"}, assets, 1, "1 fault(s) in the designer data", true},
      {"play the first level of the faulty copy", Headless("0.5", dir_ / "saves"), assets, 0, "", false},
      {"play the faulty level", second, assets, 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "saves");
    fs::remove(dir_ / "program.log");
    ChildProcess game(c.argv, ProgramEnvironment({{"STICKSTRIDE_ASSETS", c.assets.string()}}),
                      (dir_ / "program.log").string());
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.Wait(60s), c.status) << Log();
    EXPECT_NE(Log().find(c.says), std::string::npos) << Log();
    EXPECT_EQ(Log().find(fault) != std::string::npos && Log().find(trail) != std::string::npos, c.namesTheFault)
        << Log();
  }
}

}  // namespace

// An --ads scenario the program cannot use stops it before the run, with status 2 and the
// file's fault; nothing is played or written.
TEST_F(ProgramExitTest, AFaultyAdsScenarioIsRefusedWithItsFileAndPlace) {
  std::ofstream(dir_ / "ads.json") << R"({"requests": [{"at": 1, "window": "Victory"}]})";
  std::vector<std::string> args = Headless("0.5", dir_ / "saves");
  args.insert(args.end(), {"--ads", (dir_ / "ads.json").string()});
  ChildProcess game(args, ProgramEnvironment({}), (dir_ / "program.log").string());
  ASSERT_TRUE(game.started());
  auto status = game.Wait(30s);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 2);
  EXPECT_NE(Log().find("bad ads scenario: " + (dir_ / "ads.json").string() + ": /requests/0/window"), std::string::npos)
      << Log();
  EXPECT_FALSE(fs::exists(dir_ / "report.json"));
}
