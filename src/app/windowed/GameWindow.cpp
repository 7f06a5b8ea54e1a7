/*
 * Opens the run's window, gives the renderer a back end made by it, and picks the source of
 * pointer input: the replay when there is one, else the window. An Engine::Error while opening
 * comes out as a NoWindowError. Recording, when asked for, starts last, on whichever source was
 * set.
 */
#include "app/windowed/GameWindow.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace App {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a std::string must not be built from null; unset
  // and empty therefore read the same.
  return value ? value : "";
}

void WarnOfAnotherScreen(const Engine::ReplayFile& replay) {
  if (replay.screenWidth == Engine::Screen::width() && replay.screenHeight == Engine::Screen::height()) return;
  Engine::Log::Warning("app", "The replay was recorded on a " + std::to_string(replay.screenWidth) + "x" +
                       std::to_string(replay.screenHeight) + " screen, this one is " +
                       std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height()) +
                       ": the run may differ from the recorded one");
}

}  // namespace

GameWindow::GameWindow(Engine::Runtime& runtime, const WindowedOptions& options)
    : renderer_(runtime.Module<Engine::RenderSystem>()) {
  Open(options);
  renderer_.SetBackend(window_.CreateRenderBackend());
  if (options.scene) window_.EnableDebugOverlay();  // an example scene's debug overlay
  auto& input = runtime.Module<Engine::InputSystem>();
  if (options.replay) {
    WarnOfAnotherScreen(*options.replay);
    input.SetSource(std::make_shared<Engine::ReplayPointerSource>(*options.replay));
  } else {
    input.SetSource(window_.pointer());
  }
  if (options.record) input.StartRecording(Engine::Screen::width(), Engine::Screen::height());
}

GameWindow::~GameWindow() {
  // The back end was made by this window, so the renderer lets go of it before the window closes.
  renderer_.SetBackend(nullptr);
  window_.Close();
}

void GameWindow::Open(const WindowedOptions& o) {
  window_.SetSize(o.width, o.height);
  Engine::WindowOptions options;
  options.allowOffscreen = !o.screenshots.empty();  // a screenshot needs no screen
  // A run that chose the offscreen driver itself, through SDL_VIDEODRIVER, is not refused below.
  const bool offscreenAsked = Environment("SDL_VIDEODRIVER") == "offscreen";
  try {
    window_.Open(options);
  } catch (const Engine::Error& e) {
    throw NoWindowError(e.what());
  }
  // When the named display does not answer, SDL quietly draws offscreen instead: a window
  // nobody sees or touches, that would play until killed.
  if (window_.videoDriver() == "offscreen" && !offscreenAsked && !options.allowOffscreen) {
    // The constructor has not finished at this point, so ~GameWindow will not run: the window is
    // closed here before the throw.
    window_.Close();
    throw NoWindowError("No display answers at DISPLAY=\"" + Environment("DISPLAY") +
                        "\". Run with --headless to play without a window.");
  }
}

}  // namespace App
