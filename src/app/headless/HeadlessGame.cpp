#include "app/headless/HeadlessGame.h"

#include <memory>

#include "app/run/GameRun.h"
#include "engine/core/SimulatedRealTime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace App {

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : options_(options),
      runtime_(std::make_unique<Engine::Runtime>()),
      realTime_(std::make_unique<Engine::SimulatedRealTime>()),
      limit_(options.quitAfter.value_or(kDefaultTimeLimit)) {
  runtime_->loop().SetSimulatedClock(realTime_->clock);
  // Nobody watches a headless run: no frame is built for drawing.
  runtime_->Module<Engine::RenderSystem>().SetFramesBuilt(false);
  auto& input = runtime_->Module<Engine::InputSystem>();
  const Engine::ReplayFile replay = options.replay.value_or(Engine::ReplayFile{});
  Engine::Screen::SetSize(replay.screenWidth, replay.screenHeight);
  if (options.pointer)
    input.SetSource(options.pointer);
  else
    input.SetSource(std::make_shared<Engine::ReplayPointerSource>(replay));
  run_ = std::make_unique<GameRun>(*runtime_, options.assetsRoot, options.level);
}

HeadlessGame::~HeadlessGame() {
  run_.reset();  // the game goes before the clock and the runtime it runs on
  realTime_.reset();
  runtime_.reset();
}

bool HeadlessGame::Over() const { return run_->ended() || Engine::Time::time() + kFrameTime / 2 >= limit_; }

bool HeadlessGame::Step() {
  if (Over()) return false;
  runtime_->loop().Frame(kFrameTime);
  run_->Poll();
  if (options_.afterFrame) options_.afterFrame(run_->levelController());
  return true;
}

HeadlessResult HeadlessGame::Finish() {
  const bool ended = run_->ended();
  return {run_->Finish(), ended};
}

HeadlessResult RunHeadless(const HeadlessOptions& options) {
  HeadlessGame game(options);
  while (game.Step()) {
  }
  return game.Finish();
}

}  // namespace App
