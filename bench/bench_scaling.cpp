// How physics cost grows with the work: the reference scene once, its scaling scenes (coin fields
// beside the path) at 1x, 2x and 4x the track length and the number of coins, through our layer
// and on raw Bullet side by side; then the first level played from its winning replay through the
// whole game, headless, once as it is and at 1x, 2x and 4x its track with its loose coins beside
// it (see ScaledLevel); then every level's peak use of Bullet's pools.
//
//   bench_scaling [--repeat N] [--assets DIR]   (each time is the best of N runs; default 2)
//   bench_scaling --level-only SCALE             (plays the scaled level only, for a profiler)
//   bench_scaling --reference-only                (the reference scene only)
//   bench_scaling --beside-only SCALE             (our scaling scene only, for a profiler)
//   bench_scaling --fingerprint                   (how our reference and scaling runs end, in full)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <utility>

#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "physics/EngineReferenceScene.h"
#include "physics/RawReferenceScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The first level's stretch from the spawn to the finish; a scaled copy repeats it.
constexpr float kLevelStretch = 70.0f;
// Where the scaled copies' loose coins lie: 10 m to the side of the track, on a floor of their
// own, out of the stick's reach.
constexpr float kBesideX = 10.0f;

ordered_json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return ordered_json::parse(in, nullptr, true, true);
}

// The first level with its track (floor, pickups, coins, walls, kerbs) and its loose coins
// repeated `scale` times along z; the finish and the scales move past the last copy and weigh
// every loose coin. As in the reference scene's scaling scenes, the copies' loose coins lie
// beside the track (they settle and sleep there): in the track, the stick would sweep every
// copy's coins on into one growing heap, so four copies would not be four times one copy's
// work (Bullet's cost of that heap grows some 14x), and no layout along one path avoids it, as
// the coins right in front of the runner ride along whatever carries the runner.
ordered_json ScaledLevel(const ordered_json& level, int scale) {
  ordered_json out = level;
  ordered_json children = ordered_json::array();
  ordered_json finish, scales, loose;
  for (const auto& child : level["children"]) {
    const std::string name = child.value("name", "");
    if (name == "Scales") scales = child;
    else if (child.value("template", "") == "Track/FinishZone") finish = child;
    else if (name == "LooseCoins") loose = child;
    else if (name == "Spawn") children.push_back(child);
  }
  ordered_json coinNames = ordered_json::array();
  ordered_json looseCopy = loose;
  looseCopy["children"] = ordered_json::array();
  for (int r = 0; r < scale; ++r) {
    const float dz = kLevelStretch * static_cast<float>(r);
    std::string suffix;
    if (r > 0) suffix = std::string("_").append(std::to_string(r));
    for (auto child : level["children"]) {
      const std::string name = child.value("name", "");
      if (name == "Scales" || name == "LooseCoins" || name == "Spawn" || child.value("template", "") == "Track/FinishZone")
        continue;
      child["position"][2] = child["position"][2].get<float>() + dz;
      if (!name.empty()) child["name"] = name + suffix;
      children.push_back(child);
    }
    float fromZ = 1e9f, toZ = -1e9f;
    for (auto coin : loose["children"]) {
      coin["position"][0] = coin["position"][0].get<float>() + kBesideX;
      coin["position"][2] = coin["position"][2].get<float>() + dz;
      fromZ = std::min(fromZ, coin["position"][2].get<float>());
      toZ = std::max(toZ, coin["position"][2].get<float>());
      coin["name"] = coin["name"].get<std::string>() + suffix;
      coinNames.push_back("LooseCoins/" + coin["name"].get<std::string>());
      looseCopy["children"].push_back(coin);
    }
    children.push_back({{"template", "Track/Floor"}, {"name", "CoinFloor" + suffix},
                        {"position", {kBesideX, 0.0f, (fromZ + toZ) * 0.5f}}, {"scale", {5.0f, 1.0f, toZ - fromZ + 4.0f}}});
  }
  const float end = kLevelStretch * static_cast<float>(scale - 1);
  children.push_back(looseCopy);
  finish["position"][2] = finish["position"][2].get<float>() + end;
  scales["position"][2] = scales["position"][2].get<float>() + end;
  for (auto& component : scales["components"])
    if (component["type"] == "ScalesController") component["fields"]["coins"] = coinNames;
  children.push_back(finish);
  children.push_back(scales);
  out["children"] = children;
  return out;
}

struct LevelRun {
  double ms = 0.0;
  double gameSeconds = 0.0;
  std::string result;
  Engine::PoolUsage pools;
};

// Plays `level` (0 = the first) from `replay` headless; the pointer stays where the replay
// leaves it.
LevelRun PlayLevel(const fs::path& assets, int level, const fs::path& replay) {
  const fs::path saves = fs::temp_directory_path() / ("bench_scaling-saves-" + std::to_string(::getpid()));
  fs::remove_all(saves);
  App::HeadlessOptions options;
  options.assetsRoot = assets;
  options.dataDir = saves;
  options.level = level;
  options.replay = Engine::ReplayFile::Load(replay.string());
  LevelRun run;
  options.afterFrame = [&run](auto*) { run.pools = Engine::Runtime::Current().Module<Engine::PhysicsWorld>().poolPeak(); };
  const auto start = std::chrono::steady_clock::now();
  const nlohmann::json report = nlohmann::json::parse(App::RunHeadless(options).reportJson);
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.gameSeconds = report["gameTime"].get<double>();
  run.result = report["result"].get<std::string>();
  fs::remove_all(saves);
  return run;
}

// The level scaled in a copy of the assets folder (which it reads like the game's own).
LevelRun PlayScaledLevel(const fs::path& assets, int scale, int repeat) {
  const fs::path copy = fs::temp_directory_path() / ("bench_scaling-assets-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::copy(assets, copy, fs::copy_options::recursive);
  std::ofstream(copy / "levels/Level1.json") << ScaledLevel(ReadJson(assets / "levels/Level1.json"), scale).dump(2);
  LevelRun best;
  for (int i = 0; i < repeat; ++i) {
    LevelRun run = PlayLevel(copy, 0, assets / "replays/level1-win.json");
    if (i == 0 || run.ms < best.ms) best = run;
  }
  fs::remove_all(copy);
  return best;
}

struct Timed {
  double ms = 0.0;
  ReferenceScene::Result result;
};

template <typename Scene>
Timed RunReference(int scale, ReferenceScene::Field field, int repeat) {
  Timed best;
  for (int i = 0; i < repeat; ++i) {
    Scene scene(scale, field);
    const auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < ReferenceScene::Steps(scale); ++s) scene.Step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i == 0 || ms < best.ms) best.ms = ms;
    best.result = scene.Finish();
  }
  return best;
}

void PrintRow(const char* scene, int scale, const Timed& ours, const Timed& raw, double ours1, double raw1) {
  std::printf("%-10s %5dx %10.1f %10.1f %12.2f %12.2f %10.1f %10.1f %6d %6d\n", scene, scale, ours.ms, raw.ms,
              ours.ms / ours1, raw.ms / raw1, ours.result.runnerZ, raw.result.runnerZ, ours.result.runnerEnters,
              raw.result.runnerEnters);
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 2;
  int levelOnly = 0;
  int besideOnly = 0;
  bool referenceOnly = false;
  fs::path assets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--assets") assets = argv[i + 1];
    else if (flag == "--level-only") levelOnly = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--beside-only") besideOnly = std::max(1, std::atoi(argv[i + 1]));
  }
  bool fingerprint = false;
  for (int i = 1; i < argc; ++i) {
    referenceOnly = referenceOnly || std::string(argv[i]) == "--reference-only";
    fingerprint = fingerprint || std::string(argv[i]) == "--fingerprint";
  }
  if (levelOnly > 0) {
    const LevelRun run = PlayScaledLevel(assets, levelOnly, repeat);
    std::printf("level1 %dx %.1f ms, %.2f game s, %s\n", levelOnly, run.ms, run.gameSeconds, run.result.c_str());
    return 0;
  }
  if (besideOnly > 0) {
    const Timed run = RunReference<ReferenceScene::EngineScene>(besideOnly, ReferenceScene::Field::Beside, repeat);
    std::printf("beside %dx %.1f ms\n", besideOnly, run.ms);
    return 0;
  }
  if (fingerprint) {  // how our layer's runs end, in full, to tell whether a change moved anything
    using ReferenceScene::Field;
    for (const auto& [scale, field] : {std::pair{1, Field::InPath}, std::pair{2, Field::Beside}}) {
      const ReferenceScene::Result r = RunReference<ReferenceScene::EngineScene>(scale, field, 1).result;
      std::printf("%s %dx: runner z %.9g, enters %d, coins %.17g\n", field == Field::InPath ? "reference" : "beside",
                  scale, r.runnerZ, r.runnerEnters, r.coinSum);
    }
    return 0;
  }

  std::printf("%-10s %6s %10s %10s %12s %12s %10s %10s %6s %6s\n", "scene", "scale", "ours ms", "raw ms",
              "ours growth", "raw growth", "ours z", "raw z", "ours e", "raw e");
  using ReferenceScene::Field;
  const Timed oursInPath = RunReference<ReferenceScene::EngineScene>(1, Field::InPath, repeat);
  const Timed rawInPath = RunReference<ReferenceScene::RawScene>(1, Field::InPath, repeat);
  PrintRow("reference", 1, oursInPath, rawInPath, oursInPath.ms, rawInPath.ms);
  // The scaling scenes: their coin fields lie beside the runner's path (see ReferenceScene.h).
  double ours1 = 0.0, raw1 = 0.0;
  for (int scale : {1, 2, 4}) {
    const Timed ours = RunReference<ReferenceScene::EngineScene>(scale, Field::Beside, repeat);
    const Timed raw = RunReference<ReferenceScene::RawScene>(scale, Field::Beside, repeat);
    if (scale == 1) {
      ours1 = ours.ms;
      raw1 = raw.ms;
    }
    PrintRow("beside", scale, ours, raw, ours1, raw1);
    std::fflush(stdout);
  }
  if (referenceOnly) return 0;

  std::printf("\n%-10s %6s %10s %12s %10s %10s %10s %10s\n", "level", "scale", "ours ms", "ours growth", "game s",
              "result", "manifolds", "algorithms");
  auto printLevel = [](const char* name, int scale, const LevelRun& run, double ms1) {
    std::printf("%-10s %5dx %10.1f %12.2f %10.2f %10s %10d %10d\n", name, scale, run.ms, run.ms / ms1,
                run.gameSeconds, run.result.c_str(), run.pools.manifolds, run.pools.algorithms);
    std::fflush(stdout);
  };
  LevelRun asPlayed = PlayLevel(assets, 0, assets / "replays/level1-win.json");
  for (int i = 1; i < repeat; ++i) {
    const LevelRun run = PlayLevel(assets, 0, assets / "replays/level1-win.json");
    if (run.ms < asPlayed.ms) asPlayed = run;
  }
  printLevel("level1", 1, asPlayed, asPlayed.ms);  // as the game has it: its coins swept onto the scales
  double level1 = 0.0;
  for (int scale : {1, 2, 4}) {  // the scaled copies, their coins beside the track
    const LevelRun run = PlayScaledLevel(assets, scale, repeat);
    if (scale == 1) level1 = run.ms;
    printLevel("beside", scale, run, level1);
  }

  std::printf("\npeak pool use of every level's winning replay (pools: %d manifolds, %d algorithms)\n",
              Engine::kManifoldPoolSize, Engine::kAlgorithmPoolSize);
  const int levels = static_cast<int>(ReadJson(assets / "settings/LevelContainer.json")["Levels"].size());
  for (int level = 1; level <= levels; ++level) {
    const LevelRun run = PlayLevel(assets, level - 1, assets / "replays" / ("level" + std::to_string(level) + "-win.json"));
    std::printf("level%-3d %-8s manifolds %5d algorithms %5d\n", level, run.result.c_str(), run.pools.manifolds,
                run.pools.algorithms);
  }
  return 0;
}
