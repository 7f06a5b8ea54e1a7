// Whole levels in a window, as a person plays them: each level of the list played from its
// winning replay (assets/replays/level<N>-win.json) in a 540x960 window at full speed (no frame
// pacing; the game still steps 1/60 s per frame). Reported per level: frames per second, CPU time
// per frame of the whole process (the software rasteriser's threads included) and the process's
// peak resident memory so far, and the peak of the part of it that is the process's own (not
// shared library pages). The window needs a display: run it under Xvfb, e.g.
//   xvfb-run -a -s '-screen 0 1280x1400x24' build/window-release/bench/bench_window
// Without one it draws with SDL's offscreen driver and says so in the label.
// Targets: at least 60 fps, at most 16.7 ms of CPU per frame, at most 60 MB peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/windowed/WindowedGame.h"
#include "engine/core/Log.h"
#include "engine/data/ResourceStore.h"
#include "engine/window/Window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
  options.replay = Engine::ReplayFile::Load(replay.string());
  options.quitAfter = 240.0;
  options.frameRate = 0;
  // Timed from the end of the first frame: loading the level and compiling shaders is not play.
  long frames = 0;
  Clock::time_point wallStart, wallEnd;
  double cpuStart = 0.0, cpuEnd = 0.0;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    wallEnd = Clock::now();
    cpuEnd = CpuSeconds();
    if (frames % 30 == 0) peakAnonymousMegabytes = std::max(peakAnonymousMegabytes, AnonymousMegabytes());
    if (frames++ == 0) {
      wallStart = wallEnd;
      cpuStart = cpuEnd;
    }
  };
  std::string driver, result;
  for (auto _ : state) {
    fs::remove_all(saves);
    frames = 0;
    App::WindowedResult run = App::RunWindowed(options);
    driver = run.videoDriver;
    result = nlohmann::json::parse(run.reportJson)["result"];
    state.SetIterationTime(std::chrono::duration<double>(wallEnd - wallStart).count());
  }
  fs::remove_all(saves);
  const double timed = static_cast<double>(frames - 1);
  const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["fps"] = wall > 0 ? timed / wall : 0.0;
  state.counters["cpu_ms_per_frame"] = timed > 0 ? (cpuEnd - cpuStart) / timed * 1e3 : 0.0;
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["peak_own_MB"] = peakAnonymousMegabytes;
  state.SetLabel(driver + ", " + result);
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
  benchmark::Shutdown();
  return 0;
}
