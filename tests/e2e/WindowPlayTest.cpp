// The real program in a real window: an X server of its own (Xvfb), a press in the play field
// and a drag to the right with xdotool, then the run's report must show the level started and
// the runner steered, and the run's recording must replay headless to the same report;
// screenshots of it land in the build folder. Also the program's answers
// without a display: a clear refusal pointing to --headless, or screenshots drawn offscreen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "ReportAsReplayed.h"
#include "TempFolder.h"
#include "XServer.h"
#include "app/headless/HeadlessGame.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/Transform.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/session/LevelController.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ProgramEnvironment;
using E2e::ReadAll;
using E2e::ReadPipe;
using E2e::TempFolder;
using E2e::Xvfb;

const fs::path kProgram = STICKSTRIDE_PROGRAM;
const fs::path kOutput = STICKSTRIDE_E2E_OUTPUT;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

// The runner's x where level 1 puts it, from the level itself (a headless look at one frame).
double SpawnX() {
  double x = 0.0;
  const TempFolder saves("spawn");
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.level = 0;
  options.quitAfter = 1.0 / 60.0;
  options.afterFrame = [&](Game::Levels::LevelController* level) {
    if (auto* player = level ? level->playerController() : nullptr)
      if (auto* view = player->View()) x = view->transform().position().x;
  };
  App::RunHeadless(options);
  return x;
}


// Waits until `file` exists (a screenshot the program writes once its game is running).
bool WaitForFile(const fs::path& file, std::chrono::milliseconds deadline) {
  auto until = std::chrono::steady_clock::now() + deadline;
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

TEST(WindowPlay, APressAndADragInTheWindowStartTheLevelAndSteerTheRunner) {
  auto xvfb = E2e::FindOnPath("Xvfb");
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  auto xdotool = E2e::FindOnPath("xdotool");
  ASSERT_TRUE(xdotool) << "xdotool is not installed (scripts/setup installs it)";
  fs::create_directories(kOutput);
  for (const char* stale : {"report.json", "start.png", "steered.png", "played.json", "replayed.json", "program.log",
                            "xvfb.log", "xdotool.log"})
    fs::remove(kOutput / stale);
  const double spawnX = SpawnX();

  Xvfb server(*xvfb, kOutput / "xvfb.log");
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << ReadAll(kOutput / "xvfb.log");
  const auto env = ProgramEnvironment({{"DISPLAY", server.display()}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  TempFolder saves("saves");

  ChildProcess game({kProgram.string(), "--level", "0", "--data-dir", saves.path().string(), "--report",
                     (kOutput / "report.json").string(), "--quit-after", "5", "--screenshot",
                     "0.5:" + (kOutput / "start.png").string(), "--screenshot",
                     "4.5:" + (kOutput / "steered.png").string(), "--record", (kOutput / "played.json").string()},
                    env, (kOutput / "program.log").string());
  ASSERT_TRUE(game.started());

  // The window, once it is on the screen.
  ChildProcess search({xdotool->string(), "search", "--sync", "--onlyvisible", "--name", "^Stickstride$"}, env,
                      (kOutput / "xdotool.log").string(), true);
  std::string id = ReadPipe(search.pipeOut(), 20s, true);
  search.Wait(2s);
  ASSERT_FALSE(id.empty()) << "no Stickstride window appeared: " << ReadAll(kOutput / "program.log");
  id = id.substr(0, id.find('\n'));
  // The first screenshot is taken half a second into the game: from then on it reads the mouse
  // frame by frame (pressed any earlier, the whole drag would wait in the window's queue).
  ASSERT_TRUE(WaitForFile(kOutput / "start.png", 20s)) << ReadAll(kOutput / "program.log");

  // Press in the lower middle of the play field, drag 80 pixels to the right in steps, let go.
  // The steps are far enough apart to land in different frames even on a loaded machine.
  std::vector<std::string> drag = {xdotool->string(), "mousemove", "--window", id, "270", "640", "sleep", "0.3",
                                   "mousedown", "1", "sleep", "0.3"};
  for (int step = 1; step <= 8; ++step) {
    for (const std::string& word : {std::string("mousemove"), std::string("--window"), id, std::to_string(270 + 10 * step),
                                    std::string("640"), std::string("sleep"), std::string("0.08")})
      drag.push_back(word);
  }
  drag.insert(drag.end(), {"mouseup", "1"});
  ChildProcess input(drag, env, (kOutput / "xdotool.log").string());
  EXPECT_EQ(input.Wait(10s), 0) << ReadAll(kOutput / "xdotool.log");

  auto status = game.Wait(40s);
  ASSERT_EQ(status, 0) << "the program " << (status ? "failed" : "did not end in time") << ":\n"
                       << ReadAll(kOutput / "program.log");

  auto report = nlohmann::json::parse(ReadAll(kOutput / "report.json"));
  bool started = false, walked = false;
  for (const auto& e : report["events"]) {
    started = started || e["event"] == "OnStartLevel";
    walked = walked || (e["event"] == "state" && e["value"] == "Walk");
  }
  EXPECT_TRUE(started) << report.dump(2);
  EXPECT_TRUE(walked) << report.dump(2);
  ASSERT_TRUE(report["playerX"].is_number()) << report.dump(2);
  EXPECT_GT(report["playerX"].get<double>(), spawnX + 0.3) << "the runner did not steer to the right";
  EXPECT_EQ(report["level"], 0);
  for (const char* shot : {"start.png", "steered.png"})
    EXPECT_GT(fs::exists(kOutput / shot) ? fs::file_size(kOutput / shot) : 0, 10000u) << shot;

  // What the mouse did, recorded, replays headless to the same run.
  TempFolder replaySaves("replay-saves");
  ChildProcess replayed({kProgram.string(), "--headless", "--level", "0", "--data-dir", replaySaves.path().string(),
                         "--replay", (kOutput / "played.json").string(), "--quit-after", "5", "--report",
                         (kOutput / "replayed.json").string()},
                        ProgramEnvironment({}), (kOutput / "program.log").string());
  ASSERT_EQ(replayed.Wait(40s), 0) << ReadAll(kOutput / "program.log");
  // The window run's analytics carry the system's time; the rest of the story is the same.
  EXPECT_EQ(TestSupport::ReportAsReplayed(ReadAll(kOutput / "replayed.json")),
            TestSupport::ReportAsReplayed(ReadAll(kOutput / "report.json")));
}

// The program without a display: the messages a person or a CI job sees.
TEST(WindowPlay, WithoutADisplayPlayingIsRefusedAndScreenshotsAreDrawnOffscreen) {
  TempFolder folder("nodisplay");
  const auto env = ProgramEnvironment({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  const fs::path log = folder.path() / "program.log";

  ChildProcess refused({kProgram.string(), "--data-dir", folder.path().string()}, env, log.string());
  EXPECT_EQ(refused.Wait(20s), 2);
  EXPECT_NE(ReadAll(log).find("--headless"), std::string::npos) << ReadAll(log);

  // A display named but not there: the same refusal, not an invisible window playing forever.
  int unused = 90;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(unused)) || fs::exists("/tmp/.X" + std::to_string(unused) + "-lock"))
    ++unused;
  std::string display = ":";
  display += std::to_string(unused);  // appended: g++ 12 warns falsely (-Wrestrict) on ":" + std::string
  ChildProcess unanswered({kProgram.string(), "--data-dir", folder.path().string()},
                          ProgramEnvironment({{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}),
                          log.string());
  EXPECT_EQ(unanswered.Wait(20s), 2) << ReadAll(log);
  EXPECT_NE(ReadAll(log).find("No display answers at DISPLAY=\":" + std::to_string(unused)), std::string::npos) << ReadAll(log);

  const fs::path shot = folder.path() / "shot.png";
  ChildProcess pictured({kProgram.string(), "--data-dir", folder.path().string(), "--window", "270x480", "--screenshot",
                         "0.2:" + shot.string()},
                        env, log.string());
  EXPECT_EQ(pictured.Wait(30s), 0) << ReadAll(log);
  EXPECT_TRUE(fs::exists(shot)) << ReadAll(log);
}

// What a headless run prints to standard error: a run that waits for a press that will never
// come says so, and each haptic pulse shows only when debug lines are asked for.
TEST(HeadlessProgram, StandardErrorCarriesHapticPulsesOnlyWhenAskedAndSaysWhenNobodyPresses) {
  const std::string replay = (kAssets / "replays" / "level1-win.json").string();
  const struct Case {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    bool pulses;
    bool waitsForAPress;
  } cases[] = {
      {"a replay", {"--replay", replay}, {}, false, false},
      {"a replay, --verbose", {"--replay", replay, "--verbose"}, {}, true, false},
      {"a replay, STICKSTRIDE_LOG=debug", {"--replay", replay}, {{"STICKSTRIDE_LOG", "debug"}}, true, false},
      {"no replay", {}, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("stderr");
    const fs::path log = folder.path() / "program.log";
    std::vector<std::string> argv = {kProgram.string(), "--headless", "--level", "0", "--quit-after", "6",
                                     "--data-dir", folder.path().string()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::map<std::string, std::string> env = {{"STICKSTRIDE_LOG", ""}};
    for (const auto& [name, value] : c.env) env[name] = value;
    ChildProcess run(argv, ProgramEnvironment(env), log.string());
    ASSERT_EQ(run.Wait(60s), 0) << ReadAll(log);
    const std::string printed = ReadAll(log);
    EXPECT_EQ(printed.find("[debug] [haptics] Haptic pulse: ") != std::string::npos, c.pulses) << printed;
    EXPECT_EQ(printed.find("No replay: nobody presses, so the level waits for a press until --quit-after (6 s)") !=
                  std::string::npos,
              c.waitsForAPress)
        << printed;
  }
}

}  // namespace
