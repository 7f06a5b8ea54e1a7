// A person's whole game in a real window, on an X server of the test's own, with the real mouse
// (xdotool): the main screen after the splash and loading scenes, a press on the play field that
// starts level 1, a steer left through two of its pickups and then right, the finish, the
// victory window's continue button pressed where it is on the screen, the main screen again
// with level 2 built, the focus lost to another window and given back, and the program ended.
// The window program keeps its report file up to date while it plays, so the test follows the
// run through it instead of sleeping and hoping; at the end it checks the report and the saves
// the program left in its (temporary) per-user data folder. What the run wrote stays in
// e2e-output/flow-*.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "RunWatch.h"
#include "TempFolder.h"
#include "WindowControl.h"
#include "XServer.h"
#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ReadAll;
using E2e::RunWatch;
using nlohmann::json;

const fs::path kWindowProgram = STICKSTRIDE_WINDOW_PROGRAM;
const fs::path kOutput = STICKSTRIDE_E2E_OUTPUT;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
const fs::path kWinReplay = kAssets / "replays" / "level1-win.json";

// The window, in pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

using E2e::WindowPoint;

json ReadJson(const fs::path& file) { return json::parse(ReadAll(file), nullptr, false); }

// Where the level replays press to start: a point of the play field clear of every control.
WindowPoint PlayFieldPoint(const Engine::ReplayFile& replay) {
  const Engine::PointerEvent& press = replay.pointer.front();
  return E2e::FromScreen({press.x, press.y}, kHeight);
}

// The centre of the victory window's continue button on a screen of the replay's size: the
// window's layout (assets/ui) laid out by the game's own UI code, in a headless run of level 1's
// winning replay up to its victory window.
std::optional<WindowPoint> ContinueButton(const Engine::ReplayFile& replay) {
  const E2e::TempFolder saves("layout");
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.level = 0;
  options.replay = replay;
  return E2e::LocateControl(options, "Ui", "ContinueButton", E2e::ControlMoment::FirstShown);
}

// Level 1's pickups across the track (x) as seen from where the runner starts, in the order the
// runner meets them.
std::vector<double> PickupsAcross() {
  const json levels = ReadJson(kAssets / "settings" / "LevelContainer.json");
  const json level = ReadJson(kAssets / "levels" / (levels["Levels"][0].get<std::string>() + ".json"));
  double spawnX = 0.0;
  std::vector<std::pair<double, double>> byZ;
  for (const json& piece : level["children"]) {
    if (piece.value("name", "") == "Spawn") spawnX = piece["position"][0];
    if (piece.value("template", "") == "Track/Pickup") byZ.push_back({piece["position"][2], piece["position"][0]});
  }
  std::sort(byZ.begin(), byZ.end());
  std::vector<double> across;
  for (const auto& [z, x] : byZ) across.push_back(x - spawnX);
  return across;
}

// How far the runner goes sideways for a pixel of the held mouse: a frame's movement, in
// ScreenSensitivity units per screen width, times SideSpeed is the sideways speed asked for the
// next physics step (0.02 s), and five frames in six end with a step (60 frames, 50 steps a
// second), so a sixth of the movement is lost on average.
double MetresPerPixel() {
  const double sideSpeed = ReadJson(kAssets / "settings" / "PlayerSettings.json")["SideSpeed"];
  const double sensitivity = ReadJson(kAssets / "settings" / "InputSettings.json")["ScreenSensitivity"];
  return sensitivity / kWidth * sideSpeed * 0.02 * 5.0 / 6.0;
}

// The stick's length each time it grew (a pickup taken), from a report's events.
std::vector<double> StickGrowths(const json& events) {
  std::vector<double> grown;
  std::optional<double> length;
  for (const json& e : events) {
    if (e["event"] != "stick") continue;
    if (length && e["value"].get<double>() > *length) grown.push_back(e["value"]);
    length = e["value"].get<double>();
  }
  return grown;
}

int Count(const json& events, const std::string& name) {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const json& e) { return e["event"] == name; }));
}

bool Stack(const json& value, const char* window) { return value == json::array({window}); }

// The held mouse moved sideways to `toX` a pixel at a time, about one frame apart: no frame
// asks the runner for more than its top sideways speed even when the game runs slower.
std::vector<std::string> Drag(const std::string& window, int fromX, int toX, int y) {
  std::vector<std::string> args;
  for (int x = fromX; x != toX;) {
    x += toX > x ? 1 : -1;
    for (const std::string& word : {std::string("mousemove"), std::string("--window"), window, std::to_string(x),
                                    std::to_string(y), std::string("sleep"), std::string("0.016")})
      args.push_back(word);
  }
  return args;
}

TEST(WindowFlow, ALevelWonInTheWindowContinuesToTheNextAndIsSavedOnFocusLossAndAtTheEnd) {
  auto xvfb = E2e::FindOnPath("Xvfb");
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  auto xdotoolPath = E2e::FindOnPath("xdotool");
  if (!xdotoolPath) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  auto xmessage = E2e::FindOnPath("xmessage");
  ASSERT_TRUE(xmessage) << "xmessage is not installed (scripts/setup installs it with x11-utils)";
  fs::create_directories(kOutput);
  const fs::path report = kOutput / "flow-report.json", log = kOutput / "flow-program.log";
  for (const fs::path& stale :
       {report, log, kOutput / "flow-mouse.json", kOutput / "flow-xdotool.log", kOutput / "flow-xvfb.log"})
    fs::remove(stale);

  // Where to press, from the game's own data.
  const Engine::ReplayFile winning = Engine::ReplayFile::Load(kWinReplay.string());
  ASSERT_EQ(winning.screenWidth, kWidth);
  ASSERT_EQ(winning.screenHeight, kHeight);
  const WindowPoint field = PlayFieldPoint(winning);
  const std::optional<WindowPoint> continueButton = ContinueButton(winning);
  ASSERT_TRUE(continueButton) << "level 1's winning replay never showed the continue button";
  const std::vector<double> pickups = PickupsAcross();
  ASSERT_EQ(pickups.size(), 3u);
  ASSERT_TRUE(pickups[1] < pickups[0] && pickups[0] < pickups[2]) << "level 1: a pickup ahead, then one on each side";
  const double metresPerPixel = MetresPerPixel();

  E2e::Xvfb server(*xvfb, kOutput / "flow-xvfb.log");
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << ReadAll(kOutput / "flow-xvfb.log");
  E2e::TempFolder user("flow-user");
  const fs::path dataHome = user.path() / "data";
  const auto env = E2e::ProgramEnvironment({{"DISPLAY", server.display()},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"SDL_VIDEODRIVER", ""},
                                            {"HOME", (user.path() / "home").string()},
                                            {"XDG_DATA_HOME", dataHome.string()}});
  const E2e::Xdotool xdotool(*xdotoolPath, env, kOutput / "flow-xdotool.log");

  // It records the mouse as it took it, frame by frame: to look at when a steer went wrong.
  ChildProcess game({kWindowProgram.string(), "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                     "--report", report.string(), "--record", (kOutput / "flow-mouse.json").string()},
                    env, log.string());
  ASSERT_TRUE(game.started());
  RunWatch run(game, report, log);
  const std::string window = xdotool.WaitForWindow("^Stickstride$", 60s);
  ASSERT_FALSE(window.empty()) << "no Stickstride window appeared: " << ReadAll(log);
  ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", window}, 10s), 0);

  // The main screen, alone once the loading scene has gone: the game reads the mouse frame by frame.
  ASSERT_TRUE(run.WaitUntil("main screen after the loading scene", [](const json& r) {
    bool loadingGone = false, mainScreen = false;
    for (const json& e : r["events"]) {
      loadingGone = loadingGone || (e["event"] == "scene" && e["value"] == json{{"unload", "Loading"}});
      if (e["event"] == "windows") mainScreen = Stack(e["value"], "MainScreen");
    }
    return loadingGone && mainScreen;
  }, 90s));

  // A press on the play field starts the level; the mouse stays down to steer.
  ASSERT_EQ(xdotool.Run({"mousemove", "--window", window, std::to_string(field.x), std::to_string(field.y), "sleep",
                         "0.1", "mousedown", "1"},
                        10s),
            0);
  ASSERT_TRUE(run.WaitForEvent("state", [](const json& v) { return v == "Walk"; }, 30s));

  // Steer left, halfway to the second pickup's place: the runner takes the first pickup, on its
  // straight path, and the second, off it. Then right, halfway to the third's, until the report
  // shows the runner there, and back to the middle for the finish. Each place is held for
  // seconds, not timed to the frame: the machine may be busy. The runner stays within half a
  // pickup's offset of the middle, clear of the walls further on, which reach in from the edges.
  int fingerX = field.x;
  auto steerTo = [&](double across) {
    const int toX = field.x + static_cast<int>(std::lround(across / metresPerPixel));
    if (toX != fingerX) {
      EXPECT_EQ(xdotool.Run(Drag(window, fingerX, toX, field.y), 30s), 0);
    }
    fingerX = toX;
  };
  const double left = (pickups[0] + pickups[1]) / 2, right = (pickups[0] + pickups[2]) / 2;
  steerTo(left);
  ASSERT_TRUE(run.WaitUntil("the runner left of the middle with both pickups there taken", [&](const json& r) {
    return StickGrowths(r["events"]).size() >= 2 && r.contains("playerX") && r["playerX"].get<double>() < left / 2;
  }, 60s));
  steerTo(right);
  ASSERT_TRUE(run.WaitUntil("the runner right of the middle", [&](const json& r) {
    return r.contains("playerX") && r["playerX"].get<double>() > right / 2;
  }, 60s));
  steerTo(0.0);
  ASSERT_EQ(xdotool.Run({"mouseup", "1"}, 10s), 0);

  // The scales count, the victory window opens; its continue button, pressed where the layout puts it.
  ASSERT_TRUE(run.WaitForEvent("windows", [](const json& v) { return Stack(v, "Victory"); }, 120s));
  const std::size_t beforeContinue = run.Events().size();
  ASSERT_EQ(xdotool.Run({"mousemove", "--window", window, std::to_string(continueButton->x),
                         std::to_string(continueButton->y), "sleep", "0.2", "mousedown", "1", "sleep", "0.2", "mouseup",
                         "1"},
                        10s),
            0);
  ASSERT_TRUE(run.WaitForEvent("level", [](const json& v) { return v == 1; }, 30s, beforeContinue))
      << "continue built no level 2";
  ASSERT_TRUE(run.WaitForEvent("windows", [](const json& v) { return Stack(v, "MainScreen"); }, 30s, beforeContinue));

  // Another window takes the focus: the game saves. It gives the focus back: the game goes on
  // for two more seconds of play (its report says how far it got) without saving again.
  std::string beside = "+";  // right of the game's window, not over it
  beside += std::to_string(kWidth + 40);  // appended: g++ 12 warns falsely (-Wrestrict) on "+" + std::string
  beside += "+40";
  ChildProcess other({xmessage->string(), "-geometry", beside, "-title", "Another window", "Another window"},
                     env, (kOutput / "flow-xdotool.log").string());
  const std::string otherWindow = xdotool.WaitForWindow("^Another window$", 30s);
  ASSERT_FALSE(otherWindow.empty()) << ReadAll(kOutput / "flow-xdotool.log");
  const std::size_t beforeFocus = run.Events().size();
  ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", otherWindow}, 10s), 0);
  ASSERT_TRUE(run.WaitForEvent("save", [](const json&) { return true; }, 30s, beforeFocus));
  ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", window}, 10s), 0);
  const long backAt = run.Report()["frames"];
  ASSERT_TRUE(run.WaitUntil("two seconds of play after the focus came back",
                            [&](const json& r) { return r["frames"].get<long>() >= backAt + 120; }, 60s));

  // Ended as a desktop ends a program: the shutdown save, then the report.
  ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
  const auto status = game.Wait(60s);
  ASSERT_EQ(status, 128 + SIGTERM) << ReadAll(log);
  other.Stop();

  const json final = ReadJson(report);
  ASSERT_TRUE(final.is_object()) << ReadAll(log);
  const json& events = final["events"];
  EXPECT_EQ(final["level"], 1) << "the report follows the run to level 2, waiting for its press";
  EXPECT_EQ(final["result"], "running");
  EXPECT_EQ(Count(events, "OnVictoryLevel"), 1);
  EXPECT_EQ(Count(events, "OnLoseLevel"), 0);

  std::vector<std::string> stacks;
  int saves = 0;
  double balance = 0.0;
  for (const json& e : events) {
    if (e["event"] == "windows" && !e["value"].empty()) {
      EXPECT_EQ(e["value"].size(), 1u) << "one window at a time: " << e.dump();
      stacks.push_back(e["value"][0]);
    }
    if (e["event"] == "wallet") {
      EXPECT_GT(e["value"]["change"].get<double>(), 0.0) << e.dump();
      balance += e["value"]["change"].get<double>();
      EXPECT_DOUBLE_EQ(e["value"]["balance"].get<double>(), balance) << e.dump();
    }
    if (e["event"] == "save") {
      EXPECT_EQ(e["value"], true) << "a record was left unwritten";
      ++saves;
    }
  }
  EXPECT_EQ(stacks, (std::vector<std::string>{"MainScreen", "GameScreen", "Victory", "MainScreen"}));
  EXPECT_GT(balance, 0.0) << "level 1 paid nothing";
  EXPECT_DOUBLE_EQ(final["wallet"].get<double>(), balance);
  EXPECT_EQ(saves, 2) << "one for the focus loss, none for its return, one at shutdown";
  EXPECT_EQ(events.back()["event"], "save") << "the shutdown save ends the run";

  // On disk, in the per-user folder of the temporary HOME: level 2 is next, and the coins are kept.
  const fs::path saved = dataHome / "Stickstride" / "Stickstride" / "Saves";
  const json progress = ReadJson(saved / "LevelProgressData.sav");
  const json inventory = ReadJson(saved / "UserInventory.sav");
  ASSERT_TRUE(progress.is_object() && inventory.is_object()) << "no saves in " << saved;
  EXPECT_EQ(progress["levelNumber"], 1);
  const std::string currency = ReadJson(kAssets / "settings" / "LevelReward.json")["RewardData"]["ItemId"];
  EXPECT_DOUBLE_EQ(inventory["_inventoryItems"].value(currency, 0.0), balance) << inventory.dump();
}

}  // namespace
