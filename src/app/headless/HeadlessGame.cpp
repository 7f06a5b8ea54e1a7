#include "app/headless/HeadlessGame.h"

#include <memory>

#include "app/run/GameRun.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace App {

HeadlessResult RunHeadless(const HeadlessOptions& options) {
  Engine::Runtime runtime;
  runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
  if (!options.dataDir.empty()) Engine::PersistentDataPath::SetOverride(options.dataDir);

  // Nobody watches a headless run: no frame is built for drawing.
  runtime.Module<Engine::RenderSystem>().SetFramesBuilt(false);
  auto& input = runtime.Module<Engine::InputSystem>();
  Engine::ReplayFile replay = options.replay.value_or(Engine::ReplayFile{});
  Engine::Screen::SetSize(replay.screenWidth, replay.screenHeight);
  if (options.pointer)
    input.SetSource(options.pointer);
  else
    input.SetSource(std::make_shared<Engine::ReplayPointerSource>(replay));

  GameRun run(runtime, options.assetsRoot, options.level);
  double limit = options.quitAfter.value_or(kDefaultTimeLimit);
  while (!run.ended() && Engine::Time::time() + kFrameTime / 2 < limit) {
    runtime.loop().Frame(kFrameTime);
    run.Poll();
    if (options.afterFrame) options.afterFrame(run.levelController());
  }
  bool ended = run.ended();
  return {run.Finish(), ended};
}

}  // namespace App
