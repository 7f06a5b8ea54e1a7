// The shop's pager in a real window, on an X server of the test's own, with the real mouse
// (xdotool): the shop's example scene shows the shop from the start; a drag to the left that
// starts on a cell of the first page, placed where the game's own layout puts it, turns the
// pager to the second page, and the shop's listener logs the change. What the run wrote stays
// in e2e-output/shop-*.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "XServer.h"
#include "app/headless/HeadlessGame.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E2e::ChildProcess;
using E2e::ReadAll;

const fs::path kWindowProgram = STICKSTRIDE_WINDOW_PROGRAM;
const fs::path kOutput = STICKSTRIDE_E2E_OUTPUT;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct WindowPoint {
  int x = 0;
  int y = 0;
};

// Where a cell of the first page is on a screen of the window's size: the example scene played
// headless (on its own screen: a replay would end the example at once), laid out by the game's
// own UI code, and scaled to the window (the same shape, so the canvas scales alike).
std::optional<WindowPoint> FirstPageCell() {
  const E2e::TempFolder saves("shop-layout");
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.path();
  options.scene = "ShopExample";
  options.quitAfter = 1.0;
  std::optional<WindowPoint> centre;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    Engine::Scene* scene = Engine::Runtime::Current().scenes().GetSceneByName("ShopExample");
    Engine::GameObject* cell = scene ? scene->FindActiveObject("runner_green") : nullptr;
    if (auto* rect = cell ? cell->GetComponent<Engine::Ui::RectTransform>() : nullptr) {
      const float scale = static_cast<float>(kWidth) / static_cast<float>(Engine::Screen::width());
      const Engine::Vector2 at = rect->screenRect().center() * scale;
      centre = WindowPoint{static_cast<int>(std::lround(at.x)), kHeight - static_cast<int>(std::lround(at.y))};
    }
  };
  App::RunHeadless(options);
  return centre;
}

TEST(WindowShop, ADragOnACellWithTheRealMouseTurnsTheShopsPagerToTheNextPage) {
  auto xvfb = E2e::FindOnPath("Xvfb");
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  auto xdotoolPath = E2e::FindOnPath("xdotool");
  if (!xdotoolPath) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  fs::create_directories(kOutput);
  const fs::path log = kOutput / "shop-program.log";
  for (const fs::path& stale : {log, kOutput / "shop-xdotool.log", kOutput / "shop-xvfb.log"}) fs::remove(stale);

  const std::optional<WindowPoint> cell = FirstPageCell();
  ASSERT_TRUE(cell) << "the example's first page shows no green look";

  E2e::Xvfb server(*xvfb, kOutput / "shop-xvfb.log");
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << ReadAll(kOutput / "shop-xvfb.log");
  E2e::TempFolder user("shop-user");
  const auto env = E2e::ProgramEnvironment({{"DISPLAY", server.display()},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"SDL_VIDEODRIVER", ""},
                                            {"HOME", (user.path() / "home").string()},
                                            {"XDG_DATA_HOME", (user.path() / "xdg").string()}});
  const E2e::Xdotool xdotool(*xdotoolPath, env, kOutput / "shop-xdotool.log");
  ChildProcess game({kWindowProgram.string(), "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                     "--data-dir", (user.path() / "data").string(), "--scene", "ShopExample"},
                    env, log.string());
  ASSERT_TRUE(game.started());
  const std::string window = xdotool.WaitForWindow("^Stickstride$", 60s);
  ASSERT_FALSE(window.empty()) << "no Stickstride window appeared: " << ReadAll(log);
  ASSERT_EQ(xdotool.Run({"windowfocus", "--sync", window}, 10s), 0);
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (ReadAll(log).find("Shop Initialized") == std::string::npos && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(200ms);
  ASSERT_NE(ReadAll(log).find("Shop Initialized"), std::string::npos) << ReadAll(log);

  // Pressed on the cell, moved left in steps by more than half the pager's width, released.
  std::vector<std::string> drag = {"mousemove", "--window", window, std::to_string(cell->x), std::to_string(cell->y),
                                   "sleep", "0.2", "mousedown", "1"};
  for (int step = 1; step <= 20; ++step)
    for (const std::string& word : {std::string("sleep"), std::string("0.1"), std::string("mousemove"), std::string("--window"),
                                    window, std::to_string(cell->x - 15 * step), std::to_string(cell->y)})
      drag.push_back(word);
  for (const char* word : {"sleep", "0.1", "mouseup", "1"}) drag.push_back(word);
  ASSERT_EQ(xdotool.Run(drag, 20s), 0);

  const auto settle = std::chrono::steady_clock::now() + 30s;
  while (ReadAll(log).find("Page changed 1, category 0") == std::string::npos && std::chrono::steady_clock::now() < settle)
    std::this_thread::sleep_for(200ms);
  EXPECT_NE(ReadAll(log).find("Page changed 1, category 0"), std::string::npos)
      << "the pager did not turn to the second page of coins looks (the drag began at " << cell->x << ", " << cell->y
      << "):\n" << ReadAll(log) << ReadAll(kOutput / "shop-xdotool.log");
  EXPECT_EQ(ReadAll(log).find("Element selected"), std::string::npos) << "a drag selects no cell";

  ASSERT_EQ(kill(game.pid(), SIGTERM), 0);
  EXPECT_EQ(game.Wait(60s), 128 + SIGTERM) << ReadAll(log);
}

}  // namespace
