#pragma once
#include "app/windowed/WindowedGame.h"
#include "engine/window/Window.h"

namespace Engine {
class Runtime;
class RenderSystem;
}  // namespace Engine

namespace App {

/// The window a run draws into and takes the pointer from: opened with the run's size, refused
/// (NoWindowError) when no display answers, drawn by the runtime's renderer while it lives, and
/// the pointer source it feeds: the replay's, or the mouse and touches. Closes when it goes.
class GameWindow {
 public:
  GameWindow(Engine::Runtime& runtime, const WindowedOptions& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  Engine::Window& window() { return window_; }

 private:
  void Open(const WindowedOptions& options);

  Engine::Window window_;
  Engine::RenderSystem& renderer_;
};

}  // namespace App
