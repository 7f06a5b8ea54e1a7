#include "app/windowed/WindowLifecycle.h"

#include "app/run/GameRun.h"
#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace App {

WindowLifecycle::WindowLifecycle(Engine::Window& window, GameRun& run) : window_(window), run_(run) {
  focusId_ = window.OnFocusChanged.Join([this](bool focused) { OnFocusChanged(focused); });
  pauseId_ = window.OnPauseChanged.Join([this](bool paused) { OnPauseChanged(paused); });
}

WindowLifecycle::~WindowLifecycle() {
  window_.OnFocusChanged.Leave(focusId_);
  window_.OnPauseChanged.Leave(pauseId_);
}

void WindowLifecycle::OnFocusChanged(bool focused) {
  if (!focused) run_.Save();
}

void WindowLifecycle::OnPauseChanged(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Engine::Log::Info("app", paused ? "Paused: the game waits for the window to come back" : "Resumed");
  if (paused) run_.Save();
}

}  // namespace App
