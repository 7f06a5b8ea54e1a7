/*
 * Runs the game frame by frame on a simulated clock without a window. The constructor prepares the
 * runtime, clock, random seed, overrides and pointer source, and creates the GameRun last, because
 * loading the game already uses them. Step then checks whether the run is over and, if not, plays
 * one frame and updates the session report; Finish shuts the game down and gathers the result.
 * RunHeadless chains the three.
 */
#include "app/headless/HeadlessGame.h"

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/run/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/net/ServiceAddresses.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace App {

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : options_(options),
      runtime_(std::make_unique<Engine::Runtime>()),
      mainScreen_(options.quitAtMainScreen),
      limit_(options.quitAfter.value_or(kDefaultTimeLimit)) {
  Engine::Runtime::Scope current(*runtime_);
  runtime_->loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
  // Calendar time moves with the simulated clock from a fixed start, and draws repeat, so a
  // replay gives the same daily quests every run.
  const std::int64_t clockStart = options.clockStart.value_or(kHeadlessClockStart);
  Engine::WallClock::StartAt(Engine::WallClock::TimePoint(std::chrono::seconds(clockStart)));
  // The seed is the low 32 bits of the start second, so another clockStart changes the random
  // draws as well as the date.
  Engine::Random::InitState(static_cast<std::uint32_t>(clockStart));
  // The folder and address overrides must be in place before GameRun is created: the remote
  // configuration's service, for one, receives both values in its constructor.
  if (!options.dataDir.empty()) Engine::PersistentDataPath::SetOverride(options.dataDir);
  for (const auto& [service, address] : options.serviceAddresses) Engine::ServiceAddresses::SetOverride(service, address);
  Ads::AdsScenario::SetForRun(options.adsScenario);
  // Nobody watches a headless run: no frame is built for drawing.
  runtime_->Module<Engine::RenderSystem>().SetFramesBuilt(false);
  auto& input = runtime_->Module<Engine::InputSystem>();
  // Without a replay, a default ReplayFile still supplies the screen size and the application
  // state used below.
  const Engine::ReplayFile replay = options.replay.value_or(Engine::ReplayFile{});
  Engine::Screen::SetSize(replay.screenWidth, replay.screenHeight);
  if (options.pointer)
    input.SetSource(options.pointer);
  else
    input.SetSource(std::make_shared<Engine::ReplayPointerSource>(replay));
  if (!options.replay && !options.pointer) {  // otherwise the run looks hung
    std::ostringstream text;
    if (options.scene)
      text << "No replay: nobody touches the " << *options.scene << " scene, which plays until --quit-after (" << limit_ << " s)";
    else
      text << "No replay: nobody presses, so the level waits for a press until --quit-after (" << limit_ << " s)";
    Engine::Log::Info("app", text.str());
  }
  appState_ = std::make_unique<ReplayAppState>(replay.appState);
  run_ = std::make_unique<GameRun>(*runtime_, options.assetsRoot, options.level, options.scene);
  run_->sessionReport().SetLevels(options.levels);
}

HeadlessGame::~HeadlessGame() {
  {
    Engine::Runtime::Scope current(*runtime_);
    run_.reset();  // the game goes before the runtime it runs on
  }
  runtime_.reset();
}

// A pointer from the options takes precedence over a replay, as it does in the constructor. With
// neither, or with a pointer that has no inputLeft, nothing more is expected.
bool HeadlessGame::InputLeft() const {
  if (options_.pointer) return options_.inputLeft && options_.inputLeft();
  if (!options_.replay) return false;
  return ReplayAppState::InputLeft(*options_.replay, runtime_->Module<Engine::InputSystem>().frame());
}

bool HeadlessGame::Over() const {
  if ((options_.stopRequested && options_.stopRequested()) || mainScreen_.reached()) return true;
  // An example scene has no levels to end: its replay played, it is over.
  if (options_.scene && options_.replay && !InputLeft()) return true;
  // Half a frame of tolerance absorbs rounding in the summed time. With a limit of 1 s at 60
  // frames per second, 59 frames give 0.983 + 0.008, still below 1, while 60 frames end the run
  // even if the sum is 0.99999; without it a 61st frame could slip in.
  return run_->sessionReport().PlayedAll(InputLeft()) || Engine::Time::time() + kFrameTime / 2 >= limit_;
}

bool HeadlessGame::Step() {
  // Opened before Over, so that the clock and modules read there belong to this game when several
  // are stepped in turn.
  Engine::Runtime::Scope current(*runtime_);
  if (Over()) return false;
  // Read before the loop advances, so beforeFrame and the application state both get the number of
  // the frame about to be polled, and a focus change arrives ahead of that frame's input.
  const long frame = runtime_->Module<Engine::InputSystem>().frame();
  if (options_.beforeFrame) options_.beforeFrame(frame);
  appState_->BeforeFrame(frame);
  runtime_->loop().Frame(kFrameTime);
  run_->Poll();
  mainScreen_.Reached(run_->sessionReport());
  if (options_.afterFrame) options_.afterFrame(run_->levelController());
  return true;
}

HeadlessResult HeadlessGame::Finish() {
  Engine::Runtime::Scope current(*runtime_);
  // Both flags are taken before the shutdown. With levels at 3, two ended levels at the time limit
  // give false.
  const bool ended = run_->sessionReport().ends() >= options_.levels;
  const bool mainScreen = run_->sessionReport().mainScreenShown();
  std::string report = run_->Finish();
  // lastSaveFailed is asked only after run_->Finish() has returned, because the shutdown save
  // happens in there.
  return {std::move(report), ended, run_->lastSaveFailed(), mainScreen};
}

HeadlessResult RunHeadless(const HeadlessOptions& options) {
  HeadlessGame game(options);
  while (game.Step()) {
  }
  return game.Finish();
}

}  // namespace App
