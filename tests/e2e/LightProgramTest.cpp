// The light program and the window program beside it: a headless run loads no window system or
// GL library at all (nor the libraries compiled in), and a window run is handed over whole, once
// its command line is accepted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ProgramEnvironment;
using E2e::ReadAll;

const fs::path kProgram = STICKSTRIDE_PROGRAM;
const fs::path kWindowProgram = STICKSTRIDE_WINDOW_PROGRAM;
const fs::path kReplay = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets" / "replays" / "level1-win.json";

// The libraries of the window system, GL and sound that the window program links.
const char* const kWindowLibraries[] = {"libSDL2", "libGL", "libEGL", "libGLX", "libGLdispatch", "libepoxy", "libX11",
                                        "libxcb", "libwayland", "libdecor", "libasound", "libpulse", "libdrm", "libgbm"};

// HTTP and what it is built on: loaded with the HTTP module at the first request, and a run with
// no remote address makes none.
const char* const kHttpLibraries[] = {"libstickstride_http", "libcpp-httplib", "libssl", "libcrypto", "libbrotli"};

// Libraries compiled into the program rather than loaded at each start.
const char* const kCompiledInLibraries[] = {"libspdlog", "libfmt", "libstb"};

class LightProgramTest : public ::testing::Test {
 protected:
  LightProgramTest() {
    dir_ = fs::temp_directory_path() / ("stickstride-light-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                        "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "saves");
  }
  ~LightProgramTest() override { fs::remove_all(dir_); }

  std::string Log() const { return ReadAll(dir_ / "program.log"); }

  /// Runs `argv` to its end with the environment changed by `changes`; its status, -1 if it overran.
  int Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& changes = {}) {
    fs::remove(dir_ / "program.log");
    ChildProcess program(argv, ProgramEnvironment(changes), (dir_ / "program.log").string());
    EXPECT_TRUE(program.started());
    return program.Wait(120s).value_or(-1);
  }

  fs::path dir_;
};

// The file names of the shared libraries mapped into process `pid`.
std::set<std::string> MappedLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> names;
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string name = fs::path(line.substr(slash)).filename().string();
    if (name.find(".so") != std::string::npos) names.insert(name);
  }
  return names;
}

TEST_F(LightProgramTest, AHeadlessRunMapsNoWindowSystemGlOrHttpLibrary) {
  std::ofstream(dir_ / "still.json") << R"({"version": 1, "screen": {"width": 540, "height": 960}, "frameRate": 60, "pointer": []})";
  ChildProcess game({kProgram.string(), "--headless", "--level", "0", "--data-dir", (dir_ / "saves").string(), "--replay",
                     (dir_ / "still.json").string(), "--quit-after", "100000"},
                    ProgramEnvironment({}), (dir_ / "program.log").string());
  ASSERT_TRUE(game.started());
  // The save files appear once the level is built: everything a run loads is loaded by then.
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (!fs::exists(dir_ / "saves" / "Saves" / "LevelProgressData.sav") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(fs::exists(dir_ / "saves" / "Saves" / "LevelProgressData.sav")) << Log();
  const std::set<std::string> mapped = MappedLibraries(game.pid());
  std::string listed;
  for (const std::string& name : mapped) listed += name + " ";

  ASSERT_TRUE(std::any_of(mapped.begin(), mapped.end(), [](const std::string& n) { return n.rfind("libBulletDynamics", 0) == 0; }))
      << "the maps were not read: " << listed;
  for (const char* library : kWindowLibraries)
    for (const std::string& name : mapped) EXPECT_NE(name.rfind(library, 0), 0u) << name << " is loaded: " << listed;
  for (const char* library : kCompiledInLibraries)
    for (const std::string& name : mapped) EXPECT_NE(name.rfind(library, 0), 0u) << name << " is loaded: " << listed;
  for (const char* library : kHttpLibraries)
    for (const std::string& name : mapped) EXPECT_NE(name.rfind(library, 0), 0u) << name << " is loaded: " << listed;
  game.Stop();
}

// Refusals come from the light program itself, whatever the mode; what only a window program
// can say shows that the run went on to it.
TEST_F(LightProgramTest, AWindowRunIsRefusedHereOrHandedOverWhole) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"bad flag", {"--window", "0x0"}, 2, "stickstride: --window"},
      {"unknown flag", {"--fullscreen"}, 2, "stickstride: unknown option: --fullscreen\nusage: stickstride"},
      {"no display", {"--level", "0", "--data-dir", (dir_ / "saves").string()}, 2,
       "No display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> argv = {kProgram.string()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Run(argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}), c.status) << Log();
    EXPECT_NE(Log().find(c.says), std::string::npos) << Log();
  }
}

TEST_F(LightProgramTest, WithoutTheWindowProgramBesideItAWindowRunSaysWhatIsMissing) {
  // A link of the light program alone in a folder of its own (a copy where links cannot be made).
  const fs::path alone = dir_ / "alone" / "stickstride";
  fs::create_directories(alone.parent_path());
  std::error_code ec;
  fs::create_hard_link(kProgram, alone, ec);
  if (ec) fs::copy_file(kProgram, alone);
  EXPECT_EQ(Run({alone.string(), "--level", "0", "--data-dir", (dir_ / "saves").string()},
                {{"STICKSTRIDE_ASSETS", (fs::path(STICKSTRIDE_SOURCE_DIR) / "assets").string()}}),
            2);
  EXPECT_NE(Log().find("stickstride: cannot start the window program " + (dir_ / "alone" / "stickstride-window").string()),
            std::string::npos)
      << Log();
}

TEST_F(LightProgramTest, TheWindowProgramPlaysAHeadlessRunToTheSameReport) {
  std::vector<std::string> reports;
  for (const fs::path& program : {kProgram, kWindowProgram}) {
    fs::remove_all(dir_ / "saves");
    const fs::path report = dir_ / (program.filename().string() + ".json");
    EXPECT_EQ(Run({program.string(), "--headless", "--level", "0", "--data-dir", (dir_ / "saves").string(), "--replay",
                   kReplay.string(), "--report", report.string()}),
              0)
        << Log();
    reports.push_back(ReadAll(report));
  }
  ASSERT_FALSE(reports[0].empty());
  EXPECT_NE(reports[0].find("\"result\": \"victory\""), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
