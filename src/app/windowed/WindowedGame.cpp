#include "app/windowed/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <thread>

#include "app/run/GameRun.h"
#include "app/windowed/WindowLifecycle.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/window/FrameDriver.h"
#include "engine/window/Window.h"

namespace App {
namespace {

// How long a paused window sleeps between looks at its events.
constexpr auto kPausedPoll = std::chrono::milliseconds(30);

bool Scripted(const WindowedOptions& o) { return o.replay || o.quitAfter || !o.screenshots.empty(); }

// Game time at which a scripted run stops at the latest: --quit-after, else the last screenshot
// when only screenshots were asked for, else the headless limit; unscripted runs never stop.
double TimeLimit(const WindowedOptions& o) {
  if (o.quitAfter) return *o.quitAfter;
  if (!Scripted(o)) return std::numeric_limits<double>::infinity();
  if (o.replay) return kDefaultTimeLimit;
  double last = 0.0;
  for (const auto& shot : o.screenshots) last = std::max(last, shot.seconds);
  return last;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void OpenWindow(Engine::Window& window, const WindowedOptions& o) {
  window.SetSize(o.width, o.height);
  Engine::WindowOptions options;
  options.allowOffscreen = !o.screenshots.empty();  // a screenshot needs no screen
  const bool offscreenAsked = Environment("SDL_VIDEODRIVER") == "offscreen";
  try {
    window.Open(options);
  } catch (const Engine::Error& e) {
    throw NoWindowError(e.what());
  }
  // When the named display does not answer, SDL quietly draws offscreen instead: a window
  // nobody sees or touches, that would play until killed.
  if (window.videoDriver() == "offscreen" && !offscreenAsked && !options.allowOffscreen) {
    window.Close();
    throw NoWindowError("No display answers at DISPLAY=\"" + Environment("DISPLAY") +
                        "\". Run with --headless to play without a window.");
  }
}

// Hands the driver every screenshot the run lives to take; returns the time of the last (-1: none).
double ScheduleScreenshots(Engine::FrameDriver& driver, const std::vector<ScreenshotRequest>& shots, double limit) {
  double last = -1.0;
  for (const auto& shot : shots) {
    if (shot.seconds > limit) {
      Engine::Log::Warning("No screenshot into " + shot.file + ": the run stops before " + std::to_string(shot.seconds) + " s");
      continue;
    }
    driver.ScheduleScreenshot(shot.seconds, shot.file);
    last = std::max(last, shot.seconds);
  }
  return last;
}

}  // namespace

WindowedResult RunWindowed(const WindowedOptions& o) {
  Engine::Runtime runtime;
  runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());  // game and "real" time advance by whole frames
  if (!o.dataDir.empty()) Engine::PersistentDataPath::SetOverride(o.dataDir);

  Engine::Window window;
  OpenWindow(window, o);
  auto& renderer = runtime.Module<Engine::RenderSystem>();
  renderer.SetBackend(window.CreateRenderBackend());
  if (o.replay && (o.replay->screenWidth != Engine::Screen::width() || o.replay->screenHeight != Engine::Screen::height()))
    Engine::Log::Warning("The replay was recorded on a " + std::to_string(o.replay->screenWidth) + "x" +
                         std::to_string(o.replay->screenHeight) + " screen, this one is " +
                         std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height()) +
                         ": the run may differ from the recorded one");

  auto& input = runtime.Module<Engine::InputSystem>();
  if (o.replay)
    input.SetSource(std::make_shared<Engine::ReplayPointerSource>(*o.replay));
  else
    input.SetSource(window.pointer());
  if (o.record) input.StartRecording(Engine::Screen::width(), Engine::Screen::height());

  WindowedResult result;
  {
    GameRun run(runtime, o.assetsRoot, o.level);
    WindowLifecycle lifecycle(window, run);
    Engine::FrameDriver driver(runtime, window);
    driver.SetTargetFrameRate(o.frameRate);
    driver.SetFixedFrameTime(kFrameTime);

    const bool scripted = Scripted(o);
    const double limit = TimeLimit(o);
    const double lastShot = ScheduleScreenshots(driver, o.screenshots, limit);
    // The driver takes a shot from the first frame that ends at or after its time; `dueBy` is
    // the end of the last frame as the driver reckoned it.
    double dueBy = -1.0;
    auto shotPending = [&] { return lastShot > dueBy; };

    while (!window.quitRequested()) {
      if (lifecycle.paused()) {
        window.PumpEvents();
        std::this_thread::sleep_for(kPausedPoll);
        continue;
      }
      if (scripted && !shotPending() && (run.ended() || Engine::Time::time() + kFrameTime / 2 >= limit)) break;
      dueBy = Engine::Time::unscaledTime() + kFrameTime;
      driver.Step();
      run.Poll();
      if (o.afterFrame) o.afterFrame(run.levelController());
      if (!scripted && run.ended() && Engine::Time::time() >= run.endedAt() + kPlayOnDelay) run.PlayOn();
    }
    result.finished = scripted && run.ended();
    result.frames = driver.frames();
    result.reportJson = run.Finish(true);
  }
  if (const auto* recorder = input.recorder()) result.recorded = recorder->replay();
  result.videoDriver = window.videoDriver();
  renderer.SetBackend(nullptr);
  window.Close();
  return result;
}

}  // namespace App
