// The delayed-call worker in a real level played headless: a frame touches the worker only when
// a delayed action is due by the frame's clock, and then wakes it once and waits for it once.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/DelayTask.h"
#include "engine/core/RuntimeContext.h"
#include "engine/input/ReplayFile.h"
#include "shared/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::DelayScheduler;
using SaveTestSupport::TempFolder;
const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

// What one frame did with the worker, read right after the frame.
struct FrameHandOffs {
  double clock;  // the simulated real clock at the frame
  std::uint64_t wakes, waits, ran;
};

// Steps the game to its end, recording each frame's hand-offs; `afterFrame` runs first.
std::vector<FrameHandOffs> Play(App::HeadlessOptions options, std::function<void(int frame)> afterFrame = {}) {
  std::vector<FrameHandOffs> frames;
  DelayScheduler::HandOffs before;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    Engine::RuntimeContext& runtime = Engine::RuntimeContext::Current();
    if (afterFrame) afterFrame(static_cast<int>(frames.size()));
    const DelayScheduler* delays = runtime.FindDelays();
    const DelayScheduler::HandOffs now = delays ? delays->handOffs() : DelayScheduler::HandOffs{};
    frames.push_back({runtime.realClock().Now(), now.wakes - before.wakes, now.waits - before.waits, now.ran - before.ran});
    before = now;
  };
  App::HeadlessGame game(options);
  while (game.Step()) {
  }
  game.Finish();
  return frames;
}

// Frames that ran no delayed action made no hand-off; frames that ran some made one of each.
void ExpectHandOffsOnlyWhereActionsRan(const std::vector<FrameHandOffs>& frames) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const FrameHandOffs& f = frames[i];
    const std::uint64_t expected = f.ran > 0 ? 1 : 0;
    EXPECT_EQ(f.wakes, expected) << "frame " << i << " (ran " << f.ran << ")";
    EXPECT_EQ(f.waits, expected) << "frame " << i << " (ran " << f.ran << ")";
  }
}

TEST(DelayHandOff, AnIdleLevelTouchesTheWorkerOnlyInTheFrameADelayIsDue) {
  TempFolder saves;
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.Path();
  options.level = 7;
  options.quitAfter = 3.0;  // nobody presses: the runner waits at the start
  std::atomic<bool> ran{false};
  std::thread::id ranOn;
  double due = 0.0;
  const std::vector<FrameHandOffs> frames = Play(options, [&](int frame) {
    if (frame != 30) return;
    due = Engine::RuntimeContext::Current().realClock().Now() + 0.75;
    Engine::DelayTask(0.75f, [&] {
      ranOn = std::this_thread::get_id();
      ran = true;
    });
  });

  ASSERT_GT(frames.size(), 170u);
  ASSERT_TRUE(ran.load());
  EXPECT_NE(ranOn, std::this_thread::get_id()) << "the action runs on the worker";
  ExpectHandOffsOnlyWhereActionsRan(frames);
  // From the action's time on, the one frame with hand-offs is the first whose clock reached it.
  // (Before it, the start's own delays hand off in their frames: the analytics SDKs' readiness.)
  std::vector<std::size_t> busy;
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].wakes + frames[i].waits > 0 && frames[i].clock >= due - 1e-9) busy.push_back(i);
  ASSERT_EQ(busy.size(), 1u);
  EXPECT_LT(frames[busy[0] - 1].clock, due - 1e-9);
  EXPECT_EQ(frames[busy[0]].ran, 1u);
}

TEST(DelayHandOff, AWonLevelWithStickCutsHandsOffOnlyForItsDueRecentring) {
  // Level 8's win cuts the stick on walls; each cut delays the stick's re-centring.
  TempFolder saves;
  App::HeadlessOptions options;
  options.assetsRoot = kAssets;
  options.dataDir = saves.Path();
  options.level = 7;
  options.replay = Engine::ReplayFile::Load((kAssets / "replays" / "level8-win.json").string());
  const std::vector<FrameHandOffs> frames = Play(options);

  std::uint64_t ran = 0, wakes = 0;
  for (const FrameHandOffs& f : frames) {
    ran += f.ran;
    wakes += f.wakes;
  }
  EXPECT_GT(ran, 0u) << "the replay makes the stick re-centre";
  EXPECT_LT(wakes, frames.size() / 100) << "almost every frame leaves the worker alone";
  ExpectHandOffsOnlyWhereActionsRan(frames);
}

}  // namespace
