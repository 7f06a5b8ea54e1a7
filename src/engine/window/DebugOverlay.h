#pragma once

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// An immediate-mode debug overlay (Dear ImGui on SDL2 and OpenGL 3) drawn over the game's frame.
/// While it runs, components may call ImGui in their updates: every frame starts a GUI frame
/// before the game's frame and draws it after the game has drawn, before the frame is shown.
/// Only example scenes ask for it. Frame thread, with the window's GL context current.
class DebugOverlay {
 public:
  /// Starts ImGui on the window's context; `es` for an OpenGL ES 3.0 context.
  DebugOverlay(SDL_Window* window, void* glContext, bool es);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  /// Hands an event to the GUI; true when the GUI takes it (the pointer is over its windows).
  bool ProcessEvent(const SDL_Event& event);
  void BeginFrame();
  void EndFrame();

 private:
  bool inFrame_ = false;
};

}  // namespace Engine
