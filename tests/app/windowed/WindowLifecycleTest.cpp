// The window's focus and pause events as the platform back end passes them to the application.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "WindowedTestSupport.h"
#include "app/windowed/WindowLifecycle.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/scene/Runtime.h"
#include "engine/window/Window.h"

namespace {

using namespace WindowedTest;
using Engine::AppStateEvent;
using Engine::AppStateKind;

void Push(Uint8 event, Engine::Window& window) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
  window.PumpEvents();
}

TEST(WindowLifecycle, PassesFocusAndPauseToTheApplicationLosingTheFocusOnTheWayToTheBackground) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  Engine::Runtime runtime;
  Engine::Window window;
  Engine::WindowOptions small;
  small.width = 64;
  small.height = 64;
  try {
    window.Open(small);
  } catch (const Engine::Error& e) {
    GTEST_SKIP() << "No window can be made here: " << e.what();
  }
  window.PumpEvents();  // whatever the window system says about a new window
  auto& input = runtime.Module<Engine::InputSystem>();
  input.SetSource(std::make_shared<Engine::ReplayPointerSource>(Engine::ReplayFile{}));  // frames counted
  App::WindowLifecycle lifecycle(window, input, true);
  std::vector<std::pair<AppStateKind, bool>> heard;
  Engine::Application::focusChanged().Join([&](bool v) { heard.emplace_back(AppStateKind::Focus, v); });
  Engine::Application::pauseChanged().Join([&](bool v) { heard.emplace_back(AppStateKind::Pause, v); });

  struct Case {
    Uint8 event;
    std::vector<std::pair<AppStateKind, bool>> heard;
    bool paused;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, {{AppStateKind::Focus, false}}, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, {{AppStateKind::Focus, true}}, false},
      // Minimised with the focus: it is lost first, as on a phone sent to the background.
      {SDL_WINDOWEVENT_MINIMIZED, {{AppStateKind::Focus, false}, {AppStateKind::Pause, true}}, true},
      {SDL_WINDOWEVENT_FOCUS_LOST, {}, true},  // lost already
      {SDL_WINDOWEVENT_RESTORED, {{AppStateKind::Pause, false}}, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, {{AppStateKind::Focus, true}}, false},
  };
  std::vector<AppStateEvent> expected;
  long frame = 0;
  for (const Case& c : cases) {
    heard.clear();
    Push(c.event, window);
    EXPECT_EQ(heard, c.heard) << "window event " << int(c.event);
    EXPECT_EQ(lifecycle.paused(), c.paused) << "window event " << int(c.event);
    for (const auto& [kind, value] : c.heard) expected.push_back({frame, kind, value});
    runtime.loop().Frame(1.0 / 60.0);  // the recording names the frame polled next
    frame = input.frame();
  }
  EXPECT_EQ(lifecycle.recorded(), expected);
}

}  // namespace
