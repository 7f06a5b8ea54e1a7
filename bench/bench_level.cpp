// In-process figures: plays every level's winning replay headless through the game's own run
// function, each level in a child forked from this process and pinned to one core, and prints
// how many simulated seconds run per wall-clock second and the child's peak memory.
// The timed span is one whole RunHeadless, through the whole flow as a player goes: the project
// context starts, the splash scene loads, then the loading scene with the game and UI scenes
// beside it, the main screen waits for the replay's press, the level is played to its victory,
// and the run shuts down with its save. The replays start at the splash scene, and each run's
// report is checked to show those steps in that order (FlowSpan.h); a run that does not is
// reported and misses the target. What a player's launch adds around it (process creation, the
// dynamic loader, exit) is left out; bench_run measures whole processes. Within a child the
// later repeats find the shader library and the primitive meshes already made.
//
//   bench_level [--assets DIR] [--repeat N]
//
// Targets: at least 150 simulated seconds per wall-clock second for every level, at most 20 MB
// peak resident memory. Simulated seconds per CPU second are shown beside them: on a shared,
// busy machine the wall clock also counts the time the core was lent to others.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "FlowSpan.h"
#include "app/headless/HeadlessGame.h"
#include "engine/input/ReplayFile.h"

namespace {

namespace fs = std::filesystem;

struct LevelRun {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;  // the child's CPU time over the same spans, every thread
  long peakKilobytes = 0;
  char result[16] = {};
  char missing[48] = {};  // the first step of the flow a report did not show (empty: none)
};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void PinToOneCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(sched_getcpu(), &set);
  sched_setaffinity(0, sizeof(set), &set);
}

LevelRun PlayInThisProcess(const fs::path& assets, int level, int repeat) {
  PinToOneCore();
  const fs::path saves = fs::temp_directory_path() / ("bench_level-" + std::to_string(::getpid()));
  App::HeadlessOptions options;
  options.assetsRoot = assets;
  options.dataDir = saves;
  options.level = level - 1;
  options.replay = Engine::ReplayFile::Load((assets / "replays" / ("level" + std::to_string(level) + "-win.json")).string());
  LevelRun run;
  for (int i = 0; i < repeat; ++i) {
    fs::remove_all(saves);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    const nlohmann::json report = nlohmann::json::parse(App::RunHeadless(options).reportJson);
    run.cpuSeconds += ProcessCpuSeconds() - cpuStart;
    run.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.gameSeconds += report["gameTime"].get<double>();
    std::snprintf(run.result, sizeof(run.result), "%s", report["result"].get<std::string>().c_str());
    if (!run.missing[0]) std::snprintf(run.missing, sizeof(run.missing), "%s", Bench::MissingFlowStep(report).c_str());
  }
  fs::remove_all(saves);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  run.peakKilobytes = usage.ru_maxrss;
  return run;
}

// Runs one level in a child process, so that each level's peak memory is its own.
bool PlayInChild(const fs::path& assets, int level, int repeat, LevelRun& out) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    LevelRun run = PlayInThisProcess(assets, level, repeat);
    const bool written = write(pipeEnds[1], &run, sizeof(run)) == static_cast<ssize_t>(sizeof(run));
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  const bool read_ok = read(pipeEnds[0], &out, sizeof(out)) == static_cast<ssize_t>(sizeof(out));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return read_ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
  int repeat = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--assets") assets = argv[i + 1];
    else if (flag == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
  }
  std::ifstream listFile(assets / "settings/LevelContainer.json");
  const nlohmann::json list = nlohmann::json::parse(listFile, nullptr, true, true);
  const int levels = static_cast<int>(list["Levels"].size());

  std::printf("in-process, pinned to one core, %d repeats; splash to the level's end and shutdown\n", repeat);
  std::printf("%-8s %-8s %10s %10s %14s %13s %10s\n", "level", "result", "game s", "wall s", "sim s/wall s",
              "sim s/cpu s", "peak MB");
  bool allGood = true;
  for (int level = 1; level <= levels; ++level) {
    LevelRun run;
    if (!PlayInChild(assets, level, repeat, run)) {
      std::printf("level%-3d failed to run\n", level);
      allGood = false;
      continue;
    }
    const double rate = run.gameSeconds / run.wallSeconds;
    const double megabytes = static_cast<double>(run.peakKilobytes) / 1024.0;
    std::printf("level%-3d %-8s %10.2f %10.3f %14.1f %13.1f %10.1f\n", level, run.result, run.gameSeconds / repeat,
                run.wallSeconds / repeat, rate, run.gameSeconds / run.cpuSeconds, megabytes);
    if (run.missing[0]) std::printf("level%-3d the report misses %s\n", level, run.missing);
    allGood = allGood && !run.missing[0] && rate >= 150.0 && megabytes <= 20.0;
  }
  std::printf("%s\n", allGood ? "every level meets 150 sim s/s and 20 MB" : "some level misses a target");
  return 0;
}
