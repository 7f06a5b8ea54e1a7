// The window's focus and pause events as the game takes them: saves, and a paused game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "WindowedTestSupport.h"
#include "app/run/GameRun.h"
#include "app/windowed/WindowLifecycle.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/window/Window.h"

namespace {

using namespace WindowedTest;

int SaveFiles(const fs::path& folder) {
  int n = 0;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().extension() == ".sav";
  return n;
}

TEST(WindowLifecycle, LosingFocusOrGoingToTheBackgroundSavesAndThePauseLastsUntilTheWindowIsBack) {
  ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
  TempSaves saves("lifecycle");
  Engine::Runtime runtime;
  Engine::PersistentDataPath::SetOverride(saves.path());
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
  App::GameRun run(runtime, kAssets, 0);
  App::WindowLifecycle lifecycle(window, run);
  const fs::path folder = saves.path() / "Saves";
  ASSERT_GT(SaveFiles(folder), 0) << "registering the records writes their files";

  struct Case {
    Uint8 event;
    bool saves;
    bool paused;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, true, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, false},
      {SDL_WINDOWEVENT_MINIMIZED, true, true},
      {SDL_WINDOWEVENT_RESTORED, false, false},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.event;
    SDL_PushEvent(&e);
    window.PumpEvents();
    EXPECT_EQ(SaveFiles(folder) > 0, c.saves) << "window event " << int(c.event);
    EXPECT_EQ(lifecycle.paused(), c.paused) << "window event " << int(c.event);
  }

  // A file where the folder of the saves belongs: focus losses save in vain, and play goes on.
  fs::remove_all(folder);
  std::ofstream(folder) << "in the way";
  Engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_NO_THROW(window.PumpEvents());
    EXPECT_TRUE(run.lastSaveFailed());
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, folder.string() + "\" is a file, not a folder"));
  run.Finish();
  EXPECT_TRUE(run.lastSaveFailed()) << "the shutdown save failed as well";
}

}  // namespace
