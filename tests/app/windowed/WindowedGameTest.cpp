// The game in a window, drawn offscreen: a replay plays as it does headless, a recording of it
// replays headless the same, screenshot runs need no display and stop after their last shot,
// and a person's lost level is built again.
#include <gtest/gtest.h>

#include <chrono>

#include <SDL.h>
#include <stb_image.h>

#include <set>

#include "WindowedTestSupport.h"
#include <utility>
#include <optional>
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Runtime.h"
#include "app/headless/HeadlessGame.h"
#include "app/windowed/WindowedGame.h"
#include "engine/input/ReplayFile.h"

namespace {

using namespace WindowedTest;

App::HeadlessResult PlayHeadless(int level, Engine::ReplayFile replay) {
  TempSaves saves("headless");
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.level = level;
  options.replay = std::move(replay);
  options.quitAfter = 240.0;
  return App::RunHeadless(options);
}

// A window run, or nothing (and the test skipped) when no window can be made here.
std::optional<App::WindowedResult> PlayInWindow(App::WindowedOptions options) {
  TempSaves saves("window");
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.frameRate = 0;  // as fast as the machine allows: the game's steps are fixed anyway
  try {
    return App::RunWindowed(options);
  } catch (const App::NoWindowError& e) {
    [&] { GTEST_SKIP() << "No window can be made here: " << e.what(); }();
    return std::nullopt;
  }
}

// How many different colours the PNG holds (a blank or failed frame holds one or two).
std::size_t Colours(const fs::path& png) {
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &n, 3);
  if (!pixels) return 0;
  std::set<int> seen;
  for (int i = 0; i < w * h; i += 7) seen.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
  stbi_image_free(pixels);
  return seen.size();
}

TEST(WindowRun, AReplayPlaysAsHeadlessAndItsRecordingReplaysHeadlessTheSame) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  auto replay = Engine::ReplayFile::Load((kAssets / "replays" / "level1-lose.json").string());
  App::HeadlessResult headless = PlayHeadless(0, replay);

  App::WindowedOptions options;
  options.level = 0;
  options.replay = replay;
  options.record = true;
  auto windowed = PlayInWindow(options);
  if (!windowed) return;

  // The same report, event for event and to the microsecond, plus where the runner was last.
  EXPECT_EQ(AsItsReplayGivesIt(windowed->reportJson), AsItsReplayGivesIt(headless.reportJson));
  EXPECT_TRUE(windowed->finished);
  EXPECT_TRUE(nlohmann::json::parse(windowed->reportJson)["playerX"].is_number());
  EXPECT_EQ(nlohmann::json::parse(windowed->reportJson)["result"], "loss");
  // A person's window run reports analytics at the system's time, not at a replay's fixed instant.
  const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  int timed = 0;
  const nlohmann::json windowReport = nlohmann::json::parse(windowed->reportJson);
  for (const auto& event : windowReport["events"]) {
    if (event["event"] != "analytics") continue;
    ++timed;
    EXPECT_NEAR(event["value"]["parameters"]["event_timestamp"].get<double>(), static_cast<double>(nowMs), 600000.0);
  }
  EXPECT_GT(timed, 0) << "the install event is sent three seconds into the run";

  // What the window recorded is a replay that plays the same run again.
  ASSERT_TRUE(windowed->recorded);
  EXPECT_EQ(windowed->recorded->screenWidth, 540);
  EXPECT_EQ(windowed->recorded->screenHeight, 960);
  auto reread = Engine::ReplayFile::Parse(windowed->recorded->ToJson(), "recorded");
  EXPECT_EQ(PlayHeadless(0, reread).reportJson, headless.reportJson);
}

TEST(WindowRun, WithoutADisplayScreenshotsAreDrawnOffscreenAndTheRunStopsAfterTheLast) {
  ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  const fs::path dir = fs::temp_directory_path() / ("stickstride-shots-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  App::WindowedOptions options;
  options.width = 270;
  options.height = 480;
  options.screenshots = {{0.5, (dir / "late.png").string()}, {0.0, (dir / "first.png").string()}};
  auto windowed = PlayInWindow(options);
  if (!windowed) return;

  EXPECT_EQ(windowed->videoDriver, "offscreen");
  EXPECT_NEAR(windowed->frames, 30, 1);  // half a second of 1/60 s frames
  EXPECT_FALSE(windowed->finished);
  for (const char* name : {"first.png", "late.png"}) {
    // The level, its sky and the runner: many colours, not a cleared frame.
    EXPECT_GT(Colours(dir / name), 20u) << name;
  }
  auto report = nlohmann::json::parse(windowed->reportJson);
  EXPECT_EQ(report["result"], "running");
  EXPECT_EQ(report["frames"], windowed->frames);
  fs::remove_all(dir);

  // Playing, unlike taking pictures, needs a screen. (Opening offscreen chose SDL's driver in
  // the environment; this run starts again from none.)
  ScopedEnvironment noDriver("SDL_VIDEODRIVER", nullptr);
  options.screenshots.clear();
  try {
    App::RunWindowed(options);
    ADD_FAILURE() << "a window run without a display and without screenshots started";
  } catch (const App::NoWindowError& e) {
    EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
  }
}

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// The centre of an active object's rectangle in the UI scene, in the window's pixels (SDL's
// origin is the top left), or nothing while it is not up.
std::optional<std::pair<int, int>> ButtonInWindow(const std::string& name) {
  Engine::Scene* ui = Engine::Runtime::Current().scenes().GetSceneByName("Ui");
  if (!ui) return std::nullopt;
  for (Engine::GameObject* root : ui->GetRootGameObjects())
    for (auto* rect : root->GetComponentsInChildren<Engine::Ui::RectTransform>()) {
      if (rect->gameObject().name() != name) continue;
      const Engine::Vector2 c = rect->screenRect().center();
      return std::make_pair(static_cast<int>(c.x), Engine::Screen::height() - static_cast<int>(c.y));
    }
  return std::nullopt;
}

TEST(WindowRun, APersonsLostLevelIsBuiltAgainByTheLoseWindowsRestartButton) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  App::WindowedOptions options;
  options.level = 0;
  long calls = 0, restartAt = -1;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    ++calls;
    // A press once the main screen is up, then a fast drag to the right: the runner steers off
    // the track, hangs from its stick a moment with no rail to hold it, and falls.
    if (calls == 20) PushMouse(SDL_MOUSEBUTTONDOWN, 270, 600);
    if (calls > 20 && calls < 57) PushMouse(SDL_MOUSEMOTION, 270 + 12 * static_cast<int>(calls - 20), 600);
    if (calls == 57) PushMouse(SDL_MOUSEBUTTONUP, 540, 600);
    // The lose window's restart button, pressed like a person does.
    if (restartAt < 0)
      if (auto button = ButtonInWindow("RestartButton")) {
        restartAt = calls;
        PushMouse(SDL_MOUSEBUTTONDOWN, button->first, button->second);
        PushMouse(SDL_MOUSEBUTTONUP, button->first, button->second);
      }
    // Two seconds after the restart (the rebuilt level is on the track by then; the report's story
    // says whether it was), or far too long: close the window. The controller's address cannot
    // tell: a rebuilt level may be allocated where the old one was.
    if ((restartAt >= 0 && calls == restartAt + 120) || calls == 60 * 30) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  };
  auto windowed = PlayInWindow(options);
  if (!windowed) return;

  auto report = nlohmann::json::parse(windowed->reportJson);
  std::vector<std::string> story, windows;
  for (const auto& e : report["events"]) {
    std::string name = e["event"];
    if (name == "windows" && !e["value"].empty()) windows.push_back(e["value"][0]);
    if (name == "state" || name == "level") name += ":" + e["value"].dump();
    const bool session = name != "stick" && name != "scene" && name != "save" && name != "wallet" &&
                         name != "hud" && name != "windows" && name != "analytics";
    if (session && (story.empty() || story.back() != name)) story.push_back(name);
  }
  std::vector<std::string> expected = {"state:\"Idle\"", "OnStartLevel", "state:\"Walk\"", "state:\"Slide\"",
                                       "state:\"FalingDeath\"",
                                       "OnLoseLevel", "level:0", "state:\"Idle\""};
  EXPECT_EQ(story, expected) << report["events"].dump();
  EXPECT_EQ(windows, (std::vector<std::string>{"MainScreen", "GameScreen", "Lose", "MainScreen"}));
  EXPECT_EQ(report["level"], 0);
  EXPECT_EQ(report["result"], "running");  // the rebuilt level waits for a press
  EXPECT_GT(restartAt, 57);
  EXPECT_LT(calls, 60 * 30);
}

}  // namespace
