#pragma once
#include <memory>

#include "engine/window/DebugOverlay.h"
#include <optional>
#include <utility>
#include <string>

#include "engine/core/Event.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/SdlPointerSource.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
  int width = 540;  // portrait, as the game is laid out
  int height = 960;
  std::string title = "Stickstride";
  bool hidden = false;
  bool vsync = false;
  GlApi api = GlApi::Core33;
  /// With no display (DISPLAY and WAYLAND_DISPLAY unset), draw with SDL's offscreen driver
  /// instead of refusing: screenshot runs work without an X server.
  bool allowOffscreen = false;
};

/// The program's SDL window with its OpenGL context, and the window system's side of the
/// engine: focus, pause and quit notifications, the pointer (an IPointerSource for the input
/// system) and the screen size (Engine::Screen, from the drawable size). One at a time; frame
/// thread only.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The size to open with (the program's --window WxH; wins over the options' size); when
  /// open, resizes the window.
  void SetSize(int width, int height);
  /// Opens the window and its GL context, sets Screen's size and logs the video driver and GL
  /// in use. Raises an Error that says what to do when no window can be made (no display: run
  /// with --headless).
  void Open(WindowOptions options = {});
  /// Destroys the context and the window (also done by the destructor).
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  /// A GL renderer for this window's context (hand it to RenderSystem::SetBackend).
  std::unique_ptr<IRenderBackend> CreateRenderBackend();

  /// Handles every pending window-system event: quit, focus, pause, size, pointer and touches.
  void PumpEvents();
  /// Shows the frame drawn since the last call (offscreen: waits until it is drawn).
  void Present();

  bool quitRequested() const { return quitRequested_; }
  const std::shared_ptr<SdlPointerSource>& pointer() const { return pointer_; }

  /// Runs a debug overlay over every frame from now on (the window must be open); pointer events
  /// the overlay takes no longer reach the game.
  void EnableDebugOverlay();
  DebugOverlay* debugOverlay() const { return overlay_.get(); }
  /// SDL's video driver ("x11", "offscreen"), empty when closed.
  std::string videoDriver() const;
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }

  /// True when a display server is named in the environment, or a video driver is chosen there.
  static bool HasDisplay();
  /// What the program says when it cannot open a window for lack of a display.
  static std::string NoDisplayMessage();

  /// Raised with true when the window gains keyboard focus, false when it loses it.
  Event<bool> OnFocusChanged;
  /// Raised with true when the application is paused (minimised, hidden, sent to the
  /// background), false when it comes back.
  Event<bool> OnPauseChanged;
  /// Raised once when the user or the system asks the program to end.
  Event<> OnQuit;
  /// Raised when a key goes down (not its repeats), with SDL's name for it ("F5"), from PumpEvents.
  Event<std::string> OnKeyPressed;

 private:
  void UpdateSizes();
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  void RequestQuit();

  std::unique_ptr<DebugOverlay> overlay_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::shared_ptr<bool> contextAlive_;
  WindowOptions options_;
  std::optional<std::pair<int, int>> requestedSize_;
  GlApi api_ = GlApi::Core33;
  std::shared_ptr<SdlPointerSource> pointer_ = std::make_shared<SdlPointerSource>();
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool offscreen_ = false;
};

}  // namespace Engine
