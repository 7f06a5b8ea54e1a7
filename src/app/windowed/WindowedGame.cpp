/*
 * Plays one windowed run from set-up to result. Clocks, data folder, service addresses and the ad
 * scenario are settled first, then window and sound open, and the game run with its helpers lives
 * in an inner block that ends before they do. Each pass of the loop steps one frame with the
 * helpers called in a fixed order around it. What depends on the run is collected inside the
 * block; failed screenshots and the pointer recording are read from the runtime after it.
 */
#include "app/windowed/WindowedGame.h"

#include <chrono>
#include <thread>
#include <vector>

#include "app/run/GameRun.h"
#include "app/run/MainScreenStop.h"
#include "app/run/ReplayAppState.h"
#include "app/run/SessionReport.h"
#include "app/windowed/GameWindow.h"
#include "app/windowed/LevelReload.h"
#include "app/windowed/LiveReport.h"
#include "app/windowed/RunScript.h"
#include "app/windowed/WindowAudio.h"
#include "app/windowed/WindowLifecycle.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/net/ServiceAddresses.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/window/FrameDriver.h"

namespace App {
namespace {

// How long a paused window sleeps between looks at its events.
constexpr auto kPausedPoll = std::chrono::milliseconds(30);

}  // namespace

WindowedResult RunWindowed(const WindowedOptions& o) {
  Engine::Runtime runtime;
  runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());  // game and "real" time advance by whole frames
  // Calendar time (the daily quests) starts at --clock or now, and moves with the frames.
  // A person's run reads the system's time (and is not repeatable); --clock makes it repeatable.
  Engine::WallClock::StartAt(o.clockStart ? Engine::WallClock::TimePoint(std::chrono::seconds(*o.clockStart))
                                          : std::chrono::system_clock::now(),
                             o.clockStart.has_value());
  if (o.clockStart) Engine::Random::InitState(static_cast<std::uint32_t>(*o.clockStart));  // draws as headless
  // The overrides are in place before GameRun is made, so they already hold while it starts up.
  if (!o.dataDir.empty()) Engine::PersistentDataPath::SetOverride(o.dataDir);
  for (const auto& [service, address] : o.serviceAddresses) Engine::ServiceAddresses::SetOverride(service, address);
  Ads::AdsScenario::SetForRun(o.adsScenario);
  GameWindow gameWindow(runtime, o);
  Engine::Window& window = gameWindow.window();
  WindowAudio audio(runtime);  // outlives the game run below, whose sounds it plays

  WindowedResult result;
  std::vector<Engine::AppStateEvent> recordedAppState;
  {
    auto& input = runtime.Module<Engine::InputSystem>();
    GameRun run(runtime, o.assetsRoot, o.level, o.scene);
    WindowLifecycle lifecycle(window, input, o.record);
    ReplayAppState appState(o.replay ? o.replay->appState : std::vector<Engine::AppStateEvent>{});
    // Without a replay the first operand is false, so the empty optional is never dereferenced.
    auto inputLeft = [&] { return o.replay && ReplayAppState::InputLeft(*o.replay, input.frame()); };
    Engine::FrameDriver driver(runtime, window);
    driver.SetTargetFrameRate(o.frameRate);
    driver.SetFixedFrameTime(kFrameTime);
    RunScript script(o, driver);
    LiveReport liveReport(o.liveReport);
    MainScreenStop mainScreen(o.quitAtMainScreen);
    LevelReload reload(window);  // F5: the level on show, again from its file
    if (script.scripted()) run.sessionReport().SetLevels(o.levels);  // a person plays on and on

    auto stopped = [&o] { return o.stopRequested && o.stopRequested(); };
    while (!window.quitRequested() && !stopped()) {
      if (lifecycle.paused()) {
        // No frame is stepped while paused, so the events are pumped here; otherwise the loop
        // would not learn of a resume or a quit.
        window.PumpEvents();
        std::this_thread::sleep_for(kPausedPoll);
        continue;
      }
      // Asked before FrameStarting moves the due time on. The other way round, the run could stop
      // just before the frame that takes its last screenshot.
      if (script.Done(run, inputLeft())) break;
      script.FrameStarting();
      // Uses the same frame number that WindowLifecycle stamps on recorded changes, so a replayed
      // change arrives ahead of the frame it was recorded for.
      appState.BeforeFrame(input.frame());
      driver.Step();
      // The step is over, so a rebuilt level is in place before the polling, the report and the
      // callback below look at the run.
      reload.Apply(run);
      run.Poll();
      liveReport.AfterFrame(run);
      // Kept until after the callback, so afterFrame also sees the frame that ends the run.
      const bool atMainScreen = mainScreen.Reached(run.sessionReport());
      if (o.afterFrame) o.afterFrame(run.levelController());
      if (atMainScreen) break;
    }
    // An unscripted run never counts as finished. A scripted one asked for 3 levels that stops at
    // its time limit after 2 gives false.
    result.finished = script.scripted() && run.sessionReport().ends() >= o.levels;
    result.frames = driver.frames();
    result.mainScreenShown = run.sessionReport().mainScreenShown();
    // Finish comes before lastSaveFailed is read, so that the answer covers the shutdown save.
    result.reportJson = run.Finish(true);
    result.saveFailed = run.lastSaveFailed();
    result.unwrittenScreenshots = script.dropped();
    // Copied out because lifecycle goes with this block, while the recording is put together after
    // it.
    recordedAppState = lifecycle.recorded();
  }
  const auto& failed = runtime.Module<Engine::RenderSystem>().failedScreenshots();
  // Added to the screenshots the script dropped, so one list names both kinds.
  result.unwrittenScreenshots.insert(result.unwrittenScreenshots.end(), failed.begin(), failed.end());
  if (const auto* recorder = runtime.Module<Engine::InputSystem>().recorder()) {
    result.recorded = recorder->replay();
    result.recorded->appState = std::move(recordedAppState);
  }
  result.videoDriver = window.videoDriver();
  return result;
}

}  // namespace App
