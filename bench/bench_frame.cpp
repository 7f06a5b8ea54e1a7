// One frame of the frame loop: components ticking in Update and tweens running on the timeline.
// Allocations made inside the timed frames are counted through the global operator new and
// reported per frame, since a steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenTimeline.h"
#include "CountedNew.h"

namespace {
std::atomic<std::size_t> allocations{0};
void CountAllocation() { allocations.fetch_add(1, std::memory_order_relaxed); }
[[maybe_unused]] const bool kHooked = (CountedNew::SetHook(CountAllocation), true);
}  // namespace

namespace {

using namespace Engine;

constexpr double kFrame = 1.0 / 60.0;

// A little per-frame work, like a coin spinning or a prop drifting along the track.
struct Drifter : Component {
  float speed = 1.0f;
  void Update() override {
    Vector3 p = transform().localPosition();
    p.z += speed * Time::deltaTime();
    transform().SetLocalPosition(p);
  }
};

void MakeDrifters(int count) {
  for (int i = 0; i < count; ++i) GameObject::Create("drifter").AddComponent<Drifter>().speed = 0.5f + (i % 7) * 0.1f;
}

// A mix of the game's tween kinds, each looping back and forth so that all keep running.
void MakeTweens(TweenTimeline& timeline, int count, float* sink) {
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("tweened").transform();
    float duration = 0.5f + (i % 10) * 0.1f;
    Tween tween;
    switch (i % 4) {
      case 0: tween = timeline.LocalMove(t, {0, 1, 2}, duration); break;
      case 1: tween = timeline.Rotate(t, Vector3(0, 180, 0), duration); break;
      case 2: tween = timeline.Scale(t, 0.0f, duration).SetEase(Ease::InCubic); break;
      default: tween = timeline.Value(0.0f, 1.0f, duration, [sink](float v) { *sink = v; }); break;
    }
    tween.SetLoops(-1, LoopType::Yoyo);
  }
}

void BM_Frame(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int tweens = static_cast<int>(state.range(1));
  Log::SetMinimumLevel(LogLevel::Warning);
  Runtime runtime;
  float sink = 0.0f;
  MakeDrifters(components);
  MakeTweens(TweenTimeline::Current(), tweens, &sink);
  runtime.loop().RunFrames(3, kFrame);  // Start calls and the tweens' first updates

  std::size_t before = allocations.load(std::memory_order_relaxed);
  for (auto _ : state) runtime.loop().Frame(kFrame);
  std::size_t made = allocations.load(std::memory_order_relaxed) - before;

  benchmark::DoNotOptimize(sink);
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made) / state.iterations());
  state.counters["running_tweens"] = TweenTimeline::Current().runningCount();
}

// Tweens that end and are replaced all the time (coin icons flying to the counter): the pool's
// reuse path, with a completion callback on each.
void BM_FrameWithTweenTurnover(benchmark::State& state) {
  const int tweens = static_cast<int>(state.range(0));
  Log::SetMinimumLevel(LogLevel::Warning);
  Runtime runtime;
  TweenTimeline& timeline = TweenTimeline::Current();
  std::vector<Transform*> icons;
  for (int i = 0; i < tweens; ++i) icons.push_back(&GameObject::Create("icon").transform());
  int arrived = 0;
  std::function<void(int)> fly = [&](int i) {
    timeline.Move(*icons[i], {static_cast<float>(i % 5), 2, 0}, 0.2f + (i % 9) * 0.05f).OnComplete([&fly, &arrived, i] {
      ++arrived;
      fly(i);
    });
  };
  for (int i = 0; i < tweens; ++i) fly(i);
  runtime.loop().RunFrames(3, kFrame);
  for (auto _ : state) runtime.loop().Frame(kFrame);
  state.counters["arrivals_per_frame"] = benchmark::Counter(static_cast<double>(arrived) / (state.iterations() + 3));
}

}  // namespace

BENCHMARK(BM_Frame)
    ->ArgNames({"components", "tweens"})
    ->Args({10000, 1000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTweenTurnover)->ArgNames({"tweens"})->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
