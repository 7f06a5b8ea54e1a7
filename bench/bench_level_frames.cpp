// Plays one level's winning replay headless in this process, frame by frame, and counts the heap
// allocations and the thread hand-offs of each frame. A level in its steady stretch (the runner
// on the track, after its first second and before the finish) should make neither: every
// frame's work reuses the storage of the frame before.
//
//   bench_level_frames [--level N] [--assets DIR] [--show K] [--trace FRAME] [--trace-quiet 1]
//
// Allocations are counted through the global operator new and, for Bullet's memory, where the
// engine's pool for it reaches the system (requests it serves from blocks given back are none).
// --trace prints the call stack of each allocation of one frame (addresses: feed them to
// addr2line -f -C -e bench_level_frames). --trace-quiet prints those of every quiet frame of the
// steady stretch instead: the stacks are kept in a fixed buffer while the frame runs and printed
// only once the frame turns out quiet. Event frames are counted apart: those in which a game
// object is made or destroyed (the scene manager counts them), the runner changes state or its
// stick changes length (what the run's report records of the character), or the player presses
// or releases. The quiet frames between them should allocate nothing.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CountedNew.h"
#include "app/headless/HeadlessGame.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/RuntimeContext.h"
#include "engine/core/SizeClassPool.h"
#include "engine/input/Input.h"
#include "engine/input/ReplayFile.h"
#include "engine/scene/Runtime.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/session/LevelController.h"

namespace {
std::atomic<std::size_t> allocations{0};
std::atomic<bool> tracing{false};
std::atomic<bool> recording{false};  // --trace-quiet: keep the stacks until the frame's end

// The stacks of the allocations of the frame being recorded; what does not fit is only counted.
struct RecordedStack {
  int depth;
  void* frames[32];
};
constexpr int kMaxRecorded = 256;
RecordedStack recorded[kMaxRecorded];
std::atomic<int> recordedCount{0};

void Trace() {
  static thread_local bool inside = false;  // backtrace may allocate the first time
  if (inside) return;
  if (recording.load(std::memory_order_relaxed)) {
    inside = true;
    const int slot = recordedCount.fetch_add(1, std::memory_order_relaxed);
    if (slot < kMaxRecorded) recorded[slot].depth = backtrace(recorded[slot].frames, 32);
    inside = false;
    return;
  }
  if (!tracing.load(std::memory_order_relaxed)) return;
  inside = true;
  void* stack[24];
  const int depth = backtrace(stack, 24);
  backtrace_symbols_fd(stack, depth, STDERR_FILENO);
  (void)!write(STDERR_FILENO, "--\n", 3);
  inside = false;
}

// Prints the recorded stacks of one frame without allocating, then forgets them.
void PrintRecorded(int frame) {
  const int count = std::min(recordedCount.load(std::memory_order_relaxed), kMaxRecorded);
  char line[64];
  const int n = std::snprintf(line, sizeof line, "== frame %d: %d allocations\n", frame,
                              recordedCount.load(std::memory_order_relaxed));
  (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(n));
  for (int i = 0; i < count; ++i) {
    backtrace_symbols_fd(recorded[i].frames, recorded[i].depth, STDERR_FILENO);
    (void)!write(STDERR_FILENO, "--\n", 3);
  }
}

void CountAllocation() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
}
[[maybe_unused]] const bool kHooked = (CountedNew::SetHook(CountAllocation), true);

void* BulletAlloc(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
  return std::malloc(size);
}
}  // namespace

namespace {

namespace fs = std::filesystem;
using Game::Enums::PlayerBehaviourType;

struct FrameCount {
  int frame;
  std::size_t allocations;
  std::uint64_t wakes;
  std::uint64_t waits;
  bool running;  // the runner is on the track (walking, hanging or vaulting)
  bool madeOrDestroyed;  // a game object was made or destroyed during the frame
  bool runnerChanged;    // the runner changed state (or behaviour object) or stick length
  bool pressed;          // the pointer went down or up
  std::uint64_t bulletRequests;  // asked of Bullet's pool, served by it or by the system

  bool event() const { return madeOrDestroyed || runnerChanged || pressed; }
};

// What the run's report records of the character: its state and its stick's length.
struct RunnerLook {
  PlayerBehaviourType type = PlayerBehaviourType::Idle;
  const void* behaviour = nullptr;
  float stick = 0.0f;

  static RunnerLook Of(Game::Levels::LevelController* level) {
    RunnerLook look;
    Game::Player::Controllers::PlayerController* player = level ? level->playerController() : nullptr;
    if (!player) return look;
    look.type = player->CurrentBehaviourType();
    look.behaviour = player->Behaviour();
    if (Game::Player::Views::PlayerView* view = player->View()) look.stick = view->StickScale().x;
    return look;
  }
  bool operator==(const RunnerLook&) const = default;
};

bool Running(Game::Levels::LevelController* level) {
  if (!level || !level->playerController()) return false;
  const PlayerBehaviourType type = level->playerController()->CurrentBehaviourType();
  return type == PlayerBehaviourType::Walk || type == PlayerBehaviourType::Slide ||
         type == PlayerBehaviourType::JumpUsingStick;
}

// Game objects made plus destroyed so far.
std::uint64_t ObjectChangesNow() {
  const Engine::SceneManager& scenes = Engine::Runtime::Current().scenes();
  return scenes.objectsMade() + scenes.objectsDestroyed();
}

Engine::DelayScheduler::HandOffs HandOffsNow() {
  const Engine::DelayScheduler* delays = Engine::RuntimeContext::Current().FindDelays();
  return delays ? delays->handOffs() : Engine::DelayScheduler::HandOffs{};
}

// The steady stretch: running frames after the runner's first second on the track.
constexpr int kSkip = 60;

std::vector<FrameCount> Play(const fs::path& assets, int level, int trace, bool traceQuiet) {
  const fs::path saves = fs::temp_directory_path() / ("bench_level_frames-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  App::HeadlessOptions options;
  options.assetsRoot = assets;
  options.dataDir = saves;
  options.level = level - 1;
  options.replay = Engine::ReplayFile::Load((assets / "replays" / ("level" + std::to_string(level) + "-win.json")).string());
  std::vector<FrameCount> frames;
  frames.reserve(1 << 16);
  std::size_t mark = 0;
  Engine::DelayScheduler::HandOffs before;
  std::uint64_t changesBefore = 0;
  RunnerLook lookBefore;
  std::uint64_t bulletBefore = 0;
  int running = 0;
  options.afterFrame = [&](Game::Levels::LevelController* controller) {
    recording = false;
    const std::size_t now = allocations.load(std::memory_order_relaxed);
    const Engine::DelayScheduler::HandOffs h = HandOffsNow();
    const std::uint64_t changes = ObjectChangesNow();
    const RunnerLook look = RunnerLook::Of(controller);
    const Engine::PointerFrame& pointer = Engine::Input::pointer();
    const std::uint64_t bullet = Engine::SizeClassPool::Process().stats().requests;
    frames.push_back({static_cast<int>(frames.size()), now - mark, h.wakes - before.wakes, h.waits - before.waits,
                      Running(controller), changes != changesBefore, !(look == lookBefore),
                      pointer.wentDown || pointer.wentUp, bullet - bulletBefore});
    const FrameCount& f = frames.back();
    running += f.running;
    if (traceQuiet && f.running && running > kSkip && !f.event() && f.allocations > 0) PrintRecorded(f.frame);
    before = h;
    changesBefore = changes;
    lookBefore = look;
    bulletBefore = bullet;
    tracing = static_cast<int>(frames.size()) == trace;  // the next frame is the traced one
    recordedCount = 0;
    recording = traceQuiet;
    mark = allocations.load(std::memory_order_relaxed);  // the push above is the bench's own
  };
  {
    App::HeadlessGame game(options);
    changesBefore = ObjectChangesNow();
    bulletBefore = Engine::SizeClassPool::Process().stats().requests;
    mark = allocations.load(std::memory_order_relaxed);
    while (game.Step()) {
    }
    recording = false;
    game.Finish();
  }
  fs::remove_all(saves);
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
  int level = 8;
  int show = 10;
  int trace = -1;
  bool traceQuiet = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--assets") assets = argv[i + 1];
    else if (flag == "--level") level = std::atoi(argv[i + 1]);
    else if (flag == "--show") show = std::atoi(argv[i + 1]);
    else if (flag == "--trace") trace = std::atoi(argv[i + 1]);
    else if (flag == "--trace-quiet") traceQuiet = std::atoi(argv[i + 1]) != 0;
  }
  if (traceQuiet) {  // backtrace loads its unwinder on first use, which allocates
    void* warm[1];
    backtrace(warm, 1);
  }
  Engine::SizeClassPool::Process().SetUpstream(BulletAlloc);
  const std::vector<FrameCount> frames = Play(assets, level, trace, traceQuiet);

  std::vector<FrameCount> steady;
  int running = 0;
  for (const FrameCount& f : frames)
    if (f.running && ++running > kSkip) steady.push_back(f);
  std::size_t made = 0, allocating = 0;
  std::uint64_t wakes = 0, waits = 0;
  for (const FrameCount& f : steady) {
    made += f.allocations;
    allocating += f.allocations > 0;
    wakes += f.wakes;
    waits += f.waits;
  }
  std::size_t all = 0;
  for (const FrameCount& f : frames) all += f.allocations;
  const double n = std::max<double>(1.0, static_cast<double>(steady.size()));
  std::printf("level %d: %zu frames, %zu allocations in all (%.2f per frame)\n", level, frames.size(), all,
              static_cast<double>(all) / std::max<std::size_t>(1, frames.size()));
  std::printf("steady stretch: %zu frames (from frame %d), %.3f allocations per frame, %zu frames allocate\n",
              steady.size(), steady.empty() ? -1 : steady.front().frame, static_cast<double>(made) / n, allocating);
  std::printf("hand-offs in the steady stretch: %llu wakes, %llu waits (%.3f per frame)\n",
              static_cast<unsigned long long>(wakes), static_cast<unsigned long long>(waits),
              static_cast<double>(wakes + waits) / n);
  // Frames that neither make nor destroy a game object, as counted before the finer split below.
  std::size_t still = 0, stillMade = 0, stillAllocating = 0;
  for (const FrameCount& f : steady) {
    if (f.madeOrDestroyed) continue;
    ++still;
    stillMade += f.allocations;
    stillAllocating += f.allocations > 0;
  }
  std::printf("steady frames without objects made or destroyed: %zu, %.3f allocations per frame, %zu frames allocate\n",
              still, static_cast<double>(stillMade) / std::max<double>(1.0, static_cast<double>(still)), stillAllocating);
  std::printf("steady frames with objects made or destroyed: %zu, %zu allocations in all\n", steady.size() - still,
              made - stillMade);
  // The quiet frames, between events, are meant to allocate nothing. The event frames copy a
  // template per pickup (its floating text), destroy what was picked up, meet new Bullet pairs,
  // make a vault's behaviour and its tweens, and log to the run's report. What quiet frames still
  // make comes with something these three signs miss: a tween or delayed call ending (a collider
  // switched back on), an animation event, a callback joined on landing, a haptic pulse's log
  // line, a physics list or Bullet's pool reaching a size it never had in the level.
  std::size_t quiet = 0, quietMade = 0, quietAllocating = 0;
  std::uint64_t bullet = 0;
  for (const FrameCount& f : steady) {
    bullet += f.bulletRequests;
    if (f.event()) continue;
    ++quiet;
    quietMade += f.allocations;
    quietAllocating += f.allocations > 0;
  }
  const std::size_t events = steady.size() - quiet;
  std::printf("quiet frames (no object made or destroyed, runner and stick unchanged, no press or release): %zu, "
              "%.3f allocations per frame, %zu frames allocate\n",
              quiet, static_cast<double>(quietMade) / std::max<double>(1.0, static_cast<double>(quiet)), quietAllocating);
  std::printf("event frames: %zu, %zu allocations in all (%.1f per frame)\n", events, made - quietMade,
              static_cast<double>(made - quietMade) / std::max<double>(1.0, static_cast<double>(events)));
  std::printf("Bullet's pool in the steady stretch: %llu requests (%.1f per frame); those it could not serve from "
              "blocks given back are counted above\n",
              static_cast<unsigned long long>(bullet), static_cast<double>(bullet) / n);
  std::vector<FrameCount> worst = steady;
  std::sort(worst.begin(), worst.end(), [](const FrameCount& a, const FrameCount& b) { return a.allocations > b.allocations; });
  if (!worst.empty())
    std::printf("median frame of the stretch: %zu allocations\n", worst[worst.size() / 2].allocations);
  for (int i = 0; i < show && i < static_cast<int>(worst.size()) && worst[i].allocations > 0; ++i)
    std::printf("  frame %5d: %zu allocations%s%s%s\n", worst[i].frame, worst[i].allocations,
                worst[i].madeOrDestroyed ? " (objects made or destroyed)" : "",
                worst[i].runnerChanged ? " (runner or stick changed)" : "", worst[i].pressed ? " (press or release)" : "");
  int shown = 0;
  for (const FrameCount& f : worst)
    if (!f.event() && f.allocations > 0 && shown++ < show)
      std::printf("  frame %5d: %zu allocations in a quiet frame\n", f.frame, f.allocations);
  return 0;
}
