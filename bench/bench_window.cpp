// Whole levels in a window, through the flow a person sees: each level of the list played from
// its winning replay (assets/replays/level<N>-win.json) in a 540x960 window at full speed (no
// frame pacing; the game still steps 1/60 s per frame), from the splash scene to three seconds
// after the victory window opened. The replay's input comes kStageDelay frames later than
// recorded, so that the main screen stands alone for a while once the loading scene has gone
// (recorded, the press comes while the loading scene still covers it); the level plays the same.
//
// Every frame is counted in the stage it drew, read from the UI scene after the frame:
//   loading  the loading scene's canvas (background, logo, name, bar) over the game and UI scenes
//   main     the level's 3D scene (track, runner standing, sky) under the main screen window
//   level    the 3D scene with the runner running, the game screen window, the HUD's coin counter
//            and the coins flying to it from each pickup
//   victory  the 3D scene at the scales under the victory window (coins, "X5", continue button)
// Per stage: frames, fps, the median frame time and the worst 1% (the mean of its slowest 1% of
// frames, at least one), the process's CPU time per frame (every thread: on a busy machine it
// moves less than the wall clock), and what was drawn: the mean number of 3D draw calls, of UI
// triangles and of screens the UI's triangles cover (the software rasteriser pays per pixel),
// and the most coins flying at once. A frame's time runs from the end of the bench's look at the
// previous frame to the start of its look at this one, so the look (and its memory sampling) is
// left out; the first frame (shader compiles, uploads) counts in no stage.
// Per level, as counters: fps over the whole run, CPU time per frame of the whole process (the
// software rasteriser's threads included), the process's peak resident memory so far, and the
// peak of the part of it that is the process's own (not shared library pages).
// The window needs a display: run it under Xvfb, e.g.
//   xvfb-run -a -s '-screen 0 1280x1400x24' build/release/bench/bench_window
// Without one it draws with SDL's offscreen driver and says so in the label.
// Targets: at least 60 fps in the main, level and victory stages (loading is shown, not held to
// it), at most 16.7 ms of CPU per frame, at most 60 MB peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/windowed/WindowedGame.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "ui/screens/GameScreenWindowView.h"
#include "ui/screens/MainScreenWindowView.h"
#include "ui/screens/VictoryWindowView.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kStageDelay = 240;      // frames the replay's input is moved later
constexpr long kVictoryFrames = 180;   // frames drawn with the victory window before the run stops
constexpr const char* kFlyingCoin = "FlyingCoin";  // the flying icon's template name

enum Stage { kLoading, kMain, kLevel, kVictory, kStages, kOther = kStages };
constexpr std::array<const char*, kStages> kStageNames = {"loading", "main", "level", "victory"};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The whole process's CPU time, every thread (the rasteriser's too), to the nanosecond.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Resident memory that is this process's own (heap, stacks, the driver's buffers): the anonymous
// pages of mappings that no file backs. RssAnon would also count shared libraries' pages that
// relocation made private (the software GL driver's compiler library has megabytes of them), so
// this reads /proc/self/smaps, as bench/window_memory/window_memory.py does.
double AnonymousMegabytes() {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  long kilobytes = 0;
  bool fileBacked = false;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "Anonymous:") {
      long kb = 0;
      fields >> kb;
      if (!fileBacked) kilobytes += kb;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {  // a mapping's first line
      std::string perms, offset, device, inode, path;
      fields >> perms >> offset >> device >> inode >> path;
      fileBacked = !path.empty() && path.front() == '/';
    }
  }
  return static_cast<double>(kilobytes) / 1024.0;
}

double peakAnonymousMegabytes = 0.0;  // sampled every half second of play, over all levels so far

// What the frame just drawn showed: the stage, and how many coin icons were flying.
struct Look {
  Stage stage = kOther;
  int flyingCoins = 0;
};

void Walk(const Engine::GameObject& object, const std::function<void(const Engine::GameObject&)>& visit) {
  if (!object.activeInHierarchy()) return;
  visit(object);
  for (const Engine::Transform* child : object.transform().children()) Walk(child->gameObject(), visit);
}

// The window shown last is drawn above the others (BaseWindowView::Show makes it the last sibling).
Look LookAtTheScreen() {
  Engine::SceneManager& scenes = Engine::Runtime::Current().scenes();
  Look look;
  const Engine::Scene* ui = scenes.GetSceneByName("Ui");
  if (scenes.GetSceneByName("Loading") || !ui) {
    look.stage = kLoading;
    return look;
  }
  const UI::Windows::BaseWindowView* top = nullptr;
  for (const Engine::GameObject* root : ui->GetRootGameObjects())
    Walk(*root, [&](const Engine::GameObject& object) {
      if (auto* view = object.GetComponent<UI::Windows::BaseWindowView>()) top = view;
      if (object.name() == kFlyingCoin) ++look.flyingCoins;
    });
  if (dynamic_cast<const UI::Windows::MainScreenWindowView*>(top)) look.stage = kMain;
  else if (dynamic_cast<const UI::Windows::GameScreenWindowView*>(top)) look.stage = kLevel;
  else if (dynamic_cast<const UI::Windows::VictoryWindowView*>(top)) look.stage = kVictory;
  return look;
}

// The UI's triangles' area over the screen's: how many times over the UI paints the screen.
double UiCover(const Engine::RenderFrame& frame) {
  const auto& v = frame.canvas.vertices();
  const auto& i = frame.canvas.indices();
  double area = 0.0;
  for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
    const auto &a = v[i[t]], &b = v[i[t + 1]], &c = v[i[t + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  return area / (static_cast<double>(frame.width) * frame.height);
}

struct StageFigures {
  std::vector<double> frameMs;
  double cpuMs = 0.0;  // the process's CPU time over those frames
  double draws = 0.0, uiTriangles = 0.0, uiCover = 0.0;  // summed over the frames
  int mostFlying = 0;

  void Add(double ms, double cpu, const Engine::RenderFrame& frame, int flying) {
    frameMs.push_back(ms);
    cpuMs += cpu;
    draws += static_cast<double>(frame.drawCount());
    uiTriangles += static_cast<double>(frame.canvas.indices().size() / 3);
    uiCover += UiCover(frame);
    mostFlying = std::max(mostFlying, flying);
  }
  double fps() const {
    const double total = std::accumulate(frameMs.begin(), frameMs.end(), 0.0);
    return total > 0.0 ? static_cast<double>(frameMs.size()) * 1e3 / total : 0.0;
  }
  double MedianMs() const {
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    return sorted.empty() ? 0.0 : sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2.0;
  }
  double WorstPercentMs() const {
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const std::size_t n = std::max<std::size_t>(1, sorted.size() / 100);
    return sorted.empty() ? 0.0 : std::accumulate(sorted.begin(), sorted.begin() + n, 0.0) / static_cast<double>(n);
  }
};

struct LevelStages {
  int level = 0;
  std::array<StageFigures, kStages> stages;
};
std::vector<LevelStages> table;  // filled by the benchmarks, printed after them

Engine::ReplayFile Delayed(Engine::ReplayFile replay, long frames) {
  for (auto& event : replay.pointer) event.frame += frames;
  for (auto& event : replay.appState) event.frame += frames;
  return replay;
}

void BM_WindowLevel(benchmark::State& state, fs::path assets, int level) {
  const fs::path replay = assets / "replays" / ("level" + std::to_string(level) + "-win.json");
  if (!fs::exists(replay)) {
    state.SkipWithError(("no replay " + replay.string()).c_str());
    return;
  }
  const fs::path saves = fs::temp_directory_path() / ("stickstride-bench-window-" + std::to_string(::getpid()));
  App::WindowedOptions options;
  options.assetsRoot = assets;
  options.dataDir = saves;
  options.level = level - 1;
  options.replay = Delayed(Engine::ReplayFile::Load(replay.string()), kStageDelay);
  options.quitAfter = 240.0;
  options.levels = 2;  // so the victory window stays up; the run stops kVictoryFrames into it
  options.frameRate = 0;
  LevelStages stages;
  stages.level = level;
  long frames = 0, victoryFrames = 0;
  Clock::time_point lookEnd, firstFrameEnd, lastFrameEnd;
  double lookEndCpu = 0.0;
  double cpuStart = 0.0, cpuEnd = 0.0;
  // The whole-run figures are timed from the end of the first frame: loading the level and
  // compiling shaders is not play. Stage figures start at the second frame for the same reason.
  options.afterFrame = [&](Game::Levels::LevelController*) {
    const Clock::time_point frameEnd = Clock::now();
    const double frameEndCpu = ProcessCpuSeconds();
    cpuEnd = CpuSeconds();
    const Look look = LookAtTheScreen();
    if (frames > 0 && look.stage != kOther) {
      const double ms = std::chrono::duration<double, std::milli>(frameEnd - lookEnd).count();
      stages.stages[look.stage].Add(ms, (frameEndCpu - lookEndCpu) * 1e3, Engine::RenderSystem::Current().lastFrame(),
                                    look.flyingCoins);
    }
    if (look.stage == kVictory) ++victoryFrames;
    if (frames % 30 == 0) peakAnonymousMegabytes = std::max(peakAnonymousMegabytes, AnonymousMegabytes());
    if (frames++ == 0) {
      firstFrameEnd = frameEnd;
      cpuStart = cpuEnd;
    }
    lastFrameEnd = frameEnd;
    lookEnd = Clock::now();
    lookEndCpu = ProcessCpuSeconds();
  };
  options.stopRequested = [&] { return victoryFrames >= kVictoryFrames; };
  std::string driver, result;
  for (auto _ : state) {
    fs::remove_all(saves);
    frames = victoryFrames = 0;
    stages = LevelStages{level, {}};
    App::WindowedResult run = App::RunWindowed(options);
    driver = run.videoDriver;
    result = nlohmann::json::parse(run.reportJson)["result"];
    state.SetIterationTime(std::chrono::duration<double>(lastFrameEnd - firstFrameEnd).count());
  }
  fs::remove_all(saves);
  const double timed = static_cast<double>(frames - 1);
  const double wall = std::chrono::duration<double>(lastFrameEnd - firstFrameEnd).count();
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["fps"] = wall > 0 ? timed / wall : 0.0;
  state.counters["cpu_ms_per_frame"] = timed > 0 ? (cpuEnd - cpuStart) / timed * 1e3 : 0.0;
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["peak_own_MB"] = peakAnonymousMegabytes;
  state.SetLabel(driver + ", " + result);
  table.push_back(std::move(stages));
}

void PrintStage(const char* level, const char* stage, const StageFigures& f) {
  const double n = static_cast<double>(f.frameMs.size());
  if (f.frameMs.empty()) {
    std::printf("%-6s %-8s %7d\n", level, stage, 0);
    return;
  }
  std::printf("%-6s %-8s %7zu %7.1f %10.2f %11.2f %8.2f %8.0f %12.0f %8.2f %7d\n", level, stage, f.frameMs.size(),
              f.fps(), f.MedianMs(), f.WorstPercentMs(), f.cpuMs / n, f.draws / n, f.uiTriangles / n, f.uiCover / n,
              f.mostFlying);
}

// Per level and stage, then every level's frames of a stage together; true when the main, level
// and victory stages of every level drew at least 60 frames per second.
bool PrintStages() {
  std::printf("\n%-6s %-8s %7s %7s %10s %11s %8s %8s %12s %8s %7s\n", "level", "stage", "frames", "fps", "median ms",
              "worst 1% ms", "cpu ms", "3D draws", "UI triangles", "UI cover", "flying");
  std::array<StageFigures, kStages> all;
  bool good = !table.empty();
  for (const LevelStages& level : table)
    for (int s = 0; s < kStages; ++s) {
      const StageFigures& f = level.stages[s];
      PrintStage(std::to_string(level.level).c_str(), kStageNames[s], f);
      if (s != kLoading) good = good && !f.frameMs.empty() && f.fps() >= 60.0;
      StageFigures& sum = all[s];
      sum.frameMs.insert(sum.frameMs.end(), f.frameMs.begin(), f.frameMs.end());
      sum.draws += f.draws;
      sum.cpuMs += f.cpuMs;
      sum.uiTriangles += f.uiTriangles;
      sum.uiCover += f.uiCover;
      sum.mostFlying = std::max(sum.mostFlying, f.mostFlying);
    }
  for (int s = 0; s < kStages; ++s) PrintStage("all", kStageNames[s], all[s]);
  std::printf("%s\n", good ? "the main, level and victory stages of every level draw at least 60 fps"
                            : "some stage misses 60 fps");
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
  const fs::path assets = Engine::ResourceStore::DefaultRoot();
  std::ifstream list(assets / "settings" / "LevelContainer.json");
  const int levels = static_cast<int>(nlohmann::json::parse(list, nullptr, true, true)["Levels"].size());
  if (!Engine::Window::HasDisplay()) {
    std::fprintf(stderr, "bench_window: no display, drawing with SDL's offscreen driver\n");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  for (int level = 1; level <= levels; ++level)
    benchmark::RegisterBenchmark(("BM_WindowLevel/" + std::to_string(level)).c_str(), BM_WindowLevel, assets, level)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  PrintStages();
  benchmark::Shutdown();
  return 0;
}
