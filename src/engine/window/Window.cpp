/*
 * Owns an SDL window with its OpenGL context and turns window-system events into focus, pause,
 * quit, key, size and pointer changes for the engine. Open has to succeed before
 * EnableDebugOverlay or CreateRenderBackend, which throw without a window. PumpEvents offers each
 * event to the overlay first, handles the window and application events itself and passes the
 * remainder to the pointer source. Close takes down what Open built, and the shared contextAlive_
 * flag tells render backends that outlive the context that it is gone.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <tuple>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace Engine {

namespace {

// A variable that is set but empty counts as not set.
bool EnvironmentSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// SDL loads the GL and EGL/GLX libraries and Mesa its drivers at run time, and unloads them when
// the window goes; whatever they still owned then looks like a leak to the leak checker, with no
// module left to name. Keeping every library loaded so far until the program ends costs nothing
// and keeps those reports out of the sanitizer runs.
void KeepGlLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const char* name = info->dlpi_name;
        // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE be added to a library already
        // in memory. The main program has an empty name and the vdso is no file on disk, so both
        // are skipped. Returning 0 continues the walk.
        if (name && *name && !std::strstr(name, "linux-vdso")) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

Window::Window() = default;

Window::~Window() { Close(); }

bool Window::HasDisplay() {
  return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY") || EnvironmentSet("SDL_VIDEODRIVER");
}

std::string Window::NoDisplayMessage() {
  return "No display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set). "
         "Run with --headless to play without a window.";
}

// Before Open the size is only remembered. It is never cleared, so it also applies when the window
// is closed and opened again.
void Window::SetSize(int width, int height) {
  requestedSize_ = {width, height};
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    UpdateSizes();
  }
}

// Each failure after SDL has started undoes the earlier steps and leaves window_ null, so Open can
// be called again after an Error.
void Window::Open(WindowOptions options) {
  if (window_) throw Error("The window is already open");
  if (requestedSize_) std::tie(options.width, options.height) = *requestedSize_;
  options_ = options;
  if (!HasDisplay()) {
    if (!options.allowOffscreen) throw Error(NoDisplayMessage());
    // SDL would fall back to it quietly with a confusing message; choose it openly.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  // Mouse events stay mouse events; touches are read as fingers (their mouse copies are dropped).
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw Error(std::string("Cannot start SDL's video (") + SDL_GetError() + "). Run with --headless to play without a window.");

  api_ = options.api;
  // These attributes are global to SDL and are read when the window and context are created, so
  // they are reset and set before both. Es30 asks for version 3.0, Core33 for 3.3.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api_ == GlApi::Es30 ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      api_ == GlApi::Es30 ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                 (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    // The text is copied first because the cleanup calls may overwrite SDL's error message.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error("Cannot open a " + std::to_string(options.width) + "x" + std::to_string(options.height) + " window (" + why +
                "). Run with --headless to play without a window.");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Error(std::string("Cannot make an OpenGL ") + (api_ == GlApi::Es30 ? "ES 3.0" : "3.3 core") + " context (" + why +
                "). Run with --headless to play without a window.");
  }
  // This runs after the context is made, when the GL libraries and drivers have been loaded.
  KeepGlLibrariesLoaded();
  // Each opening gets a new flag, so a backend left from an earlier context keeps reading false.
  contextAlive_ = std::make_shared<bool>(true);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // Lets a reopened window raise OnQuit again.
  quitRequested_ = false;
  offscreen_ = videoDriver() == "offscreen";
  // Fills in the drawable size that the log line below prints.
  UpdateSizes();
  Log::Info("window", "Window " + std::to_string(drawableWidth_) + "x" + std::to_string(drawableHeight_) +
                          ", video driver " + videoDriver());
}

void Window::EnableDebugOverlay() {
  if (!window_) throw Error("Open the window before its debug overlay");
  if (!overlay_) overlay_ = std::make_unique<DebugOverlay>(window_, context_, api_ == GlApi::Es30);
}

void Window::Close() {
  if (!window_) return;
  // The overlay was made with this window and context, so it goes while both still exist.
  overlay_.reset();
  // Backends share this flag, so it stays readable to them even after the Window itself is
  // destroyed.
  if (contextAlive_) *contextAlive_ = false;
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<IRenderBackend> Window::CreateRenderBackend() {
  if (!window_) throw Error("Open the window before making its renderer");
  // The backend's constructor needs the context to be current.
  SDL_GL_MakeCurrent(window_, context_);
  auto backend = std::make_unique<GlRenderBackend>(api_, contextAlive_);
  Log::Info("window", "Renderer: " + backend->Describe());
  return backend;
}

std::string Window::videoDriver() const {
  const char* driver = window_ ? SDL_GetCurrentVideoDriver() : nullptr;
  // SDL may return null here, which must not be made into a std::string.
  return driver ? driver : "";
}

// Reads the size in points for mouse positions and in pixels for drawing. If SDL reports no
// drawable size, the window size serves for both and the mouse scale is 1.
void Window::UpdateSizes() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  if (drawableWidth_ <= 0 || drawableHeight_ <= 0) {
    drawableWidth_ = ww;
    drawableHeight_ = wh;
  }
  pointer_->SetSizes(ww, wh, drawableWidth_, drawableHeight_);
  Screen::SetSize(drawableWidth_, drawableHeight_);
}

// focused_ starts true, so a first focus gain raises nothing.
void Window::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  // Releases made while another window has focus may never arrive, so held input is ended here,
  // before the handlers run.
  if (!focused) pointer_->CancelAll();
  OnFocusChanged(focused);
}

// Minimising can send both a minimised and a hidden event; handlers hear of the pause once.
void Window::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  OnPauseChanged(paused);
}

void Window::RequestQuit() {
  if (quitRequested_) return;
  // Set before the handlers run, so they see quitRequested() as true and a request made from
  // inside one is ignored. Closing the last window sends both a close and a quit event, which
  // count as one.
  quitRequested_ = true;
  OnQuit();
}

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (overlay_ && overlay_->ProcessEvent(e)) continue;  // over the overlay: not the game's
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: RequestQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
          // SDL sends this for resizes by the user and by the program alike, unlike its plain
          // resized event.
          case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSizes(); break;
          case SDL_WINDOWEVENT_CLOSE: RequestQuit(); break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
        // The name comes from the key symbol, so it follows the keyboard layout and not the key's
        // physical place.
        if (!e.key.repeat) OnKeyPressed(SDL_GetKeyName(e.key.keysym.sym));
        break;
      default: pointer_->Handle(e); break;
    }
  }
}

void Window::Present() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  // Offscreen, swapping waits for nothing, and the CPU would queue frame after frame far ahead of
  // the software rasteriser; finishing each frame keeps the game in step with what is drawn.
  if (offscreen_) glFinish();
}

}  // namespace Engine
