/*
 * Opens real windows and checks how the video driver is chosen, how SDL events become the window's
 * own events, and how its size reaches Screen. The first two tests set the environment themselves,
 * while the others use OffscreenFixture, whose Open makes a hidden offscreen window.
 */
#include <SDL.h>

#include "WindowTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

using namespace WindowTest;

TEST(Window, WithoutADisplayItSaysSoAndPointsToHeadless) {
  ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  EXPECT_FALSE(Window::HasDisplay());
  Window window;
  try {
    window.Open();
    // Reached only if Open did not throw. The failure is not fatal, so the isOpen check below
    // still runs.
    ADD_FAILURE() << "a window opened without a display";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), Window::NoDisplayMessage().c_str());
    EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos);
  }
  EXPECT_FALSE(window.isOpen());
}

TEST(Window, ScreenshotRunsWithoutADisplayChooseTheOffscreenDriver) {
  ScopedEnvironment display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  Runtime runtime;  // the window sizes its screen
  Window window;
  window.SetSize(90, 160);
  WindowOptions options;
  options.allowOffscreen = true;
  // Capturing has to start before Open, because the line looked for is written while the window
  // opens.
  LogCapture log;
  try {
    window.Open(options);
  } catch (const Error& e) {
    GTEST_SKIP() << "No OpenGL context can be made here: " << e.what();
  }
  EXPECT_EQ(window.videoDriver(), "offscreen");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Window 90x160, video driver offscreen"));
  EXPECT_EQ(Screen::width(), 90);
  EXPECT_EQ(Screen::height(), 160);
  window.Close();
}

struct WindowEventsTest : OffscreenFixture {};

TEST_F(WindowEventsTest, FocusPauseAndQuitReachTheEngineAsEvents) {
  // Open has already marked the test as skipped, but a skip returns only from the function it is
  // written in, so the test body must leave by itself.
  if (!Open(32, 32)) return;
  std::vector<std::string> heard;
  window.OnFocusChanged.Join([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
  window.OnPauseChanged.Join([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
  window.OnQuit.Join([&] { heard.push_back("quit"); });
  auto push = [](Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    // SDL copies the event into its queue, so the local may go away. The callbacks are checked
    // only after PumpEvents has run.
    SDL_PushEvent(&e);
  };
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT_FOCUS_LOST);  // no change: not raised again
  push(SDL_WINDOWEVENT_MINIMIZED);
  push(SDL_WINDOWEVENT_RESTORED);
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  SDL_PushEvent(&quit);
  window.PumpEvents();
  // Seven queued events give five entries: the second focus loss and the second quit add nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
  EXPECT_TRUE(window.quitRequested());
}

TEST_F(WindowEventsTest, ResizingTheWindowResizesTheScreen) {
  if (!Open(40, 60)) return;
  EXPECT_EQ(Screen::width(), 40);
  window.SetSize(50, 80);
  // No PumpEvents comes between SetSize and these checks, so the new size must arrive during
  // SetSize itself.
  EXPECT_EQ(window.drawableWidth(), 50);
  EXPECT_EQ(Screen::height(), 80);
}
