// Designer data: reading a level template of 300 objects (walls with fields and references,
// placed coin templates) and building copies of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace Engine;

class Wall : public Component {
 public:
  float cutDepth = 0;
  Vector3 size;
  Transform* edge = nullptr;
  static void Describe(Fields<Wall>& f) {
    f.Field("cutDepth", &Wall::cutDepth).Field("size", &Wall::size).Field("edge", &Wall::edge);
  }
};

class Coin : public Component {
 public:
  int value = 1;
  Transform* model = nullptr;
  static void Describe(Fields<Coin>& f) { f.Field("value", &Coin::value).Field("model", &Coin::model); }
};

// 100 walls (each with an edge child) and 100 placed coins (each a root and a model): 401 objects.
std::string LevelText() {
  // Wall i stands at z = 4i and the coin after it at 4i + 2, so i = 3 gives 12 and 14. The index
  // in each wall's name keeps paths such as "Wall3/Edge" distinct, so each edge reference names
  // one child.
  std::string children;
  for (int i = 0; i < 100; ++i) {
    children += R"({"name": "Wall)" + std::to_string(i) + R"(", "position": [0, 0, )" + std::to_string(i * 4) +
                R"(], "components": [{"type": "Wall", "fields": {"cutDepth": 0.5, "size": [4, 2, 0.2], "edge": "Wall)" +
                std::to_string(i) + R"(/Edge"}}], "children": [{"name": "Edge"}]},)";
    children += R"({"template": "Coin", "position": [1, 0, )" + std::to_string(i * 4 + 2) + "]},";
  }
  // Every entry ends in a comma, and JSON allows none before the closing bracket. This needs at
  // least one entry, as pop_back on an empty string is undefined.
  children.pop_back();
  return R"({"name": "Level", "children": [)" + children + "]}";
}

struct Fixture {
  ComponentRegistry components;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  // Built from the two members above, so it must stay declared after them.
  ResourceStore store{components, files};
  Fixture() {
    // The registered names must match the "type" strings in the JSON texts.
    components.Register<Wall>("Wall");
    components.Register<Coin>("Coin");
    files->Set(
        "templates/Coin.json",
        R"({"components": [{"type": "Coin", "fields": {"value": 1, "model": "Model"}}], "children": [{"name": "Model"}]})");
    files->Set("levels/Level1.json", LevelText());
  }
};

void BM_ReadLevelTemplate(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // Emptied on each pass, inside the timing, so that no load starts with what the previous one
    // left in the store.
    f.store.Clear();
    benchmark::DoNotOptimize(f.store.LoadTemplate("Level1"));
  }
}
BENCHMARK(BM_ReadLevelTemplate)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLevel(benchmark::State& state) {
  Fixture f;
  Runtime runtime;
  // Loaded once, before the loop, so that only the copying is timed.
  auto level = f.store.LoadTemplate("Level1");
  for (auto _ : state) {
    GameObject& copy = Instantiate(*level);
    // Destroying the copy is kept out of the figure, yet done on each pass so that copies do not
    // pile up.
    state.PauseTiming();
    runtime.scenes().DestroyImmediate(&copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
