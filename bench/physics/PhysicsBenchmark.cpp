// The physics reference scene, 3000 fixed steps, through our layer and on raw Bullet. Only the
// steps are timed (manual time); building the scene is not. Our layer is driven by the frame
// loop: one Frame(0.02) per step, so each step includes the frame's component ticks, the
// runner's FixedUpdate, the sync with the scene and the event delivery.
#include <benchmark/benchmark.h>

#include <chrono>

#include "physics/EngineReferenceScene.h"
#include "physics/RawReferenceScene.h"

namespace {

template <typename Scene>
void RunReference(benchmark::State& state) {
  ReferenceScene::Result result;
  for (auto _ : state) {
    Scene scene;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ReferenceScene::kSteps; ++i) scene.Step();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    result = scene.Finish();
  }
  state.counters["steps"] = static_cast<double>(result.steps);
  state.counters["runner_z"] = result.runnerZ;
  state.counters["enters"] = result.runnerEnters;
  state.counters["triggers"] = result.triggersEntered;
  state.counters["lowest_coin_y"] = result.lowestCoinY;
}

void BM_ReferenceScene_Engine(benchmark::State& state) { RunReference<ReferenceScene::EngineScene>(state); }
void BM_ReferenceScene_RawBullet(benchmark::State& state) { RunReference<ReferenceScene::RawScene>(state); }

}  // namespace

BENCHMARK(BM_ReferenceScene_RawBullet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ReferenceScene_Engine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

BENCHMARK_MAIN();
