// An interstitial advertisement in a real window, on an X server of the test's own, with the real
// mouse (xdotool). The game itself asks for none, so a developer's --ads scenario asks for one
// over the main screen, with the start-up wait taken away by a kept remote value. While the
// card is up, a press on the play field must not start the level; its close button, clicked
// where the game's own layout puts it, ends the show; then the same press starts the level.
// What the run wrote stays in e2e-output/ads-*.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <fstream>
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
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsScenario.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ReadAll;
using nlohmann::json;

const fs::path kWindowProgram = STICKSTRIDE_WINDOW_PROGRAM;
const fs::path kOutput = STICKSTRIDE_E2E_OUTPUT;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A short card on a quick network, three game seconds after start: the loading scene has gone.
constexpr const char* kScenario =
    R"({"network": {"loadDelay": 0.2, "interstitialSeconds": 1}, "requests": [{"at": 3, "interstitial": "main_screen"}]})";

using E2e::WindowPoint;

// A data folder whose kept remote values let an interstitial show right after start.
void SeedDataFolder(const fs::path& data) {
  fs::create_directories(data / "RemoteConfig");
  std::ofstream(data / "RemoteConfig" / "activated.json") << R"({"ad_interstitial_mintime": "0"})";
}

// Where the card's close button is on a screen of the window's size, once it is in place.
std::optional<WindowPoint> CloseButton() {
  const E2e::TempFolder saves("ads-layout");
  SeedDataFolder(saves.path());
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.level = 0;
  options.quitAfter = 8.0;
  options.adsScenario = Ads::AdsScenario::Parse(kScenario, "the test's scenario");
  Engine::ReplayFile screen;
  screen.screenWidth = kWidth;
  screen.screenHeight = kHeight;
  options.replay = screen;
  return E2e::LocateControl(options, "DontDestroyOnLoad", "AdCloseButton", E2e::ControlMoment::LastShown);
}

bool IsAds(const json& value, const char* key, const char* what) { return value.contains(key) && value[key] == what; }

TEST(WindowAds, AnInterstitialTakesThePressesUnderItUntilItsCloseButtonIsClicked) {
  auto xvfb = E2e::FindOnPath("Xvfb");
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  auto xdotoolPath = E2e::FindOnPath("xdotool");
  if (!xdotoolPath) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  fs::create_directories(kOutput);
  const fs::path report = kOutput / "ads-report.json", log = kOutput / "ads-program.log";
  for (const fs::path& stale : {report, log, kOutput / "ads-xdotool.log", kOutput / "ads-xvfb.log"}) fs::remove(stale);

  const std::optional<WindowPoint> close = CloseButton();
  ASSERT_TRUE(close) << "the scenario never showed the card's close button";
  // A point of the play field below the card (where the level replays press is the card's
  // close button while it is up).
  const WindowPoint field{kWidth / 2, kHeight - 80};

  E2e::Xvfb server(*xvfb, kOutput / "ads-xvfb.log");
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << ReadAll(kOutput / "ads-xvfb.log");
  E2e::TempFolder user("ads-user");
  SeedDataFolder(user.path() / "data");
  std::ofstream(user.path() / "scenario.json") << kScenario;
  const auto env = E2e::ProgramEnvironment({{"DISPLAY", server.display()},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"SDL_VIDEODRIVER", ""},
                                            {"HOME", (user.path() / "home").string()},
                                            {"XDG_DATA_HOME", (user.path() / "xdg").string()}});
  const E2e::Xdotool xdotool(*xdotoolPath, env, kOutput / "ads-xdotool.log");
  ChildProcess game({kWindowProgram.string(), "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                     "--data-dir", (user.path() / "data").string(), "--ads", (user.path() / "scenario.json").string(),
                     "--report", report.string()},
                    env, log.string());
  ASSERT_TRUE(game.started());
  E2e::RunWatch run(game, report, log);
  const std::string window = xdotool.WaitForWindow("^Stickstride$", 60s);
  ASSERT_FALSE(window.empty()) << "no Stickstride window appeared: " << ReadAll(log);
  ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", window}, 10s), 0);

  ASSERT_TRUE(run.WaitForEvent("ads", [](const json& v) { return IsAds(v, "show", "interstitial"); }, 90s));
  const auto click = [&](WindowPoint at) {
    return xdotool.Run({"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y), "sleep", "0.1",
                        "mousedown", "1", "sleep", "0.1", "mouseup", "1"},
                       10s);
  };

  // Under the card, the play field takes nothing.
  ASSERT_EQ(click(field), 0);
  const long pressedAt = run.Report()["frames"];
  ASSERT_TRUE(run.WaitUntil("half a second after the press", [&](const json& r) { return r["frames"] >= pressedAt + 30; },
                            30s));
  // The close button answers once the card's countdown is over: clicked until the show ends.
  bool closed = false;
  for (int attempt = 0; attempt < 40 && !closed; ++attempt) {
    ASSERT_EQ(click(*close), 0);
    std::this_thread::sleep_for(250ms);
    for (const json& e : run.Events()) closed = closed || (e["event"] == "ads" && IsAds(e["value"], "end", "interstitial"));
  }
  ASSERT_TRUE(closed) << "the card never closed; the report:\n" << run.Report().dump(1);
  const std::size_t afterClose = run.Events().size();

  // The card gone, the same press starts the level.
  ASSERT_EQ(click(field), 0);
  ASSERT_TRUE(run.WaitForEvent("windows", [](const json& v) { return v == json::array({"GameScreen"}); }, 30s, afterClose));

  ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
  ASSERT_EQ(game.Wait(60s), 128 + SIGTERM) << ReadAll(log);
  const json events = json::parse(ReadAll(report))["events"];
  std::size_t shown = 0, ended = 0, started = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const json& e = events[i];
    if (e["event"] == "ads" && IsAds(e["value"], "show", "interstitial")) shown = i;
    if (e["event"] == "ads" && IsAds(e["value"], "end", "interstitial")) ended = i;
    if (e["event"] == "windows" && e["value"] == json::array({"GameScreen"}) && !started) started = i;
  }
  EXPECT_LT(shown, ended);
  EXPECT_LT(ended, started) << "the level started only after the card had closed";
  for (const json& e : events) {
    if (e["event"] == "ads" && e["value"].contains("end")) {
      EXPECT_EQ(e["value"]["how"], "closed") << e.dump();
    }
  }
}

}  // namespace
