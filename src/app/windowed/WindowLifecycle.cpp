/*
 * Turns the window's focus and pause events into application notifications, dropping those that
 * repeat the state already held. Both handlers end in Pass, which also notes the change when
 * recording.
 */
#include "app/windowed/WindowLifecycle.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/window/Window.h"

namespace App {

WindowLifecycle::WindowLifecycle(Engine::Window& window, Engine::InputSystem& input, bool record)
    : window_(window), input_(input), record_(record) {
  // The handlers capture this, so the destructor has to leave both events.
  focusId_ = window.OnFocusChanged.Join([this](bool focused) { OnFocusChanged(focused); });
  pauseId_ = window.OnPauseChanged.Join([this](bool paused) { OnPauseChanged(paused); });
}

WindowLifecycle::~WindowLifecycle() {
  window_.OnFocusChanged.Leave(focusId_);
  window_.OnPauseChanged.Leave(pauseId_);
}

void WindowLifecycle::Pass(Engine::AppStateKind kind, bool value) {
  if (record_) recorded_.push_back({input_.frame(), kind, value});
  if (kind == Engine::AppStateKind::Focus)
    Engine::Application::NotifyFocus(value);
  else
    Engine::Application::NotifyPause(value);
}

void WindowLifecycle::OnFocusChanged(bool focused) {
  if (focused == focused_) return;  // already lost on the way to the background
  // Stored before the notification, so a repeat arriving during it is dropped.
  focused_ = focused;
  Pass(Engine::AppStateKind::Focus, focused);
}

void WindowLifecycle::OnPauseChanged(bool paused) {
  if (paused == paused_) return;
  // The application hears of the lost focus before the pause. Resuming does not give the focus
  // back; that takes its own event.
  if (paused) OnFocusChanged(false);
  paused_ = paused;
  Engine::Log::Info("app", paused ? "Paused: the game waits for the window to come back" : "Resumed");
  Pass(Engine::AppStateKind::Pause, paused);
}

}  // namespace App
