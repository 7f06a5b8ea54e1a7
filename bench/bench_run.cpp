// Plays every level as a player starts the game: one plain process per run, not pinned, launched
// and waited for like a shell does, so the figures include the dynamic loader, reading the
// designer data, every thread the program starts and its shutdown save. A winning run goes
// through the whole flow, as the replays start at the splash scene: splash, the loading scene
// (game and UI scenes loaded beside it), the main screen until the replay's press, the level,
// its victory; each run's report is checked to hold those steps in that order (FlowSpan.h).
//
//   bench_run [--program PATH [--with-assets DIR]]... [--assets DIR] [--runs N]
//
// --with-assets gives the program before it its own designer data (STICKSTRIDE_ASSETS, and the
// replays under it), so that an older build can be measured beside this one on the data it knew.
// Per level and program (medians of N runs, default 5):
//   sim s/s    simulated seconds of the level's winning replay per wall-clock second, launch to exit
//   cpu s      user + system CPU seconds of that run
//   launch ms  launch to exit of a run that quits after 0.01 simulated seconds (its first frames)
//   main ms    launch to the end of the main screen's first frame, headless: the moment a run
//              given --quit-at-main-screen logs "The main screen is up" (its standard error is
//              read through a pipe); "-" for a program that does not know the flag
//   peak MB    peak resident memory of the winning run
//   ctx sw     voluntary + involuntary context switches of the winning run
// Several --program flags are run interleaved, run by run, so that they share the machine's noise.
//
// Targets: at least 300 sim s/s, launch at most 15 ms, peak at most 15 MB (main ms has none yet).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "FlowSpan.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProcessRun {
  double wallSeconds = 0.0;
  double markSeconds = -1.0;  // launch to the first sight of the awaited text on stderr (-1: none)
  double cpuSeconds = 0.0;
  double peakMegabytes = 0.0;
  long contextSwitches = 0;
  bool ok = false;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

struct Program {
  std::string path;
  fs::path assets;
};

// The environment of a launch: ours, with STICKSTRIDE_ASSETS naming the program's designer data
// and the log at its usual level (its information lines are what a timed launch waits for).
std::vector<std::string> EnvironmentFor(const fs::path& assets) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (entry.rfind("STICKSTRIDE_ASSETS=", 0) != 0 && entry.rfind("STICKSTRIDE_LOG=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("STICKSTRIDE_ASSETS=" + assets.string());
  env.push_back("STICKSTRIDE_LOG=info");
  return env;
}

// Reads the child's stderr to its end; the time since `start` when `awaited` first showed.
double WatchFor(int fd, const std::string& awaited, std::chrono::steady_clock::time_point start) {
  std::string seen;
  double at = -1.0;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof(buffer))) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (at >= 0) continue;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(awaited) != std::string::npos)
      at = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return at;
}

// Starts the program with its output sent to /dev/null and waits for it, as a shell would. With
// `awaited`, its stderr comes through a pipe instead, watched for that text.
ProcessRun Launch(const std::vector<std::string>& args, const fs::path& assets, const std::string& awaited = {}) {
  std::vector<std::string> env = EnvironmentFor(assets);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  int pipeEnds[2] = {-1, -1};
  if (!awaited.empty() && pipe2(pipeEnds, O_CLOEXEC) == 0) {
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (spawned == 0 && pipeEnds[0] >= 0) run.markSeconds = WatchFor(pipeEnds[0], awaited, start);
  if (pipeEnds[0] >= 0) close(pipeEnds[0]);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return run;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.contextSwitches = usage.ru_nvcsw + usage.ru_nivcsw;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

struct LevelFigures {
  std::vector<double> rate, cpu, launchMs, mainMs, peak, switches;
  std::string result = "?";
  std::string missing;  // the first step of the flow a winning run's report did not show
  bool failed = false;
};

std::string Figure(const std::vector<double>& values, const char* format) {
  if (values.empty()) return "-";
  char text[32];
  std::snprintf(text, sizeof(text), format, Median(values));
  return text;
}

// The text a run given --quit-at-main-screen logs as the main screen's first frame ends.
constexpr const char* kMainScreenUp = "The main screen is up";

// One run of the winning replay, one that stops after its first frames and one that stops at the
// main screen, each with a fresh data folder (a saved level would change where the run starts).
void MeasureOnce(const Program& program, const fs::path& scratch, int level, LevelFigures& figures) {
  const fs::path& assets = program.assets;
  const std::string index = std::to_string(level - 1);
  const fs::path report = scratch / "report.json";
  fs::remove_all(scratch / "data");
  const ProcessRun win = Launch({program.path, "--headless", "--level", index, "--replay",
                                 (assets / "replays" / ("level" + std::to_string(level) + "-win.json")).string(),
                                 "--report", report.string(), "--data-dir", (scratch / "data").string()},
                                assets);
  fs::remove_all(scratch / "data");
  const ProcessRun first = Launch({program.path, "--headless", "--level", index, "--quit-after", "0.01", "--report",
                                   "/dev/null", "--data-dir", (scratch / "data").string()},
                                  assets);
  fs::remove_all(scratch / "data");
  const ProcessRun toMain = Launch({program.path, "--headless", "--level", index, "--quit-at-main-screen", "--report",
                                    "/dev/null", "--data-dir", (scratch / "data").string()},
                                   assets, kMainScreenUp);
  std::ifstream in(report);
  const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (!win.ok || !first.ok || !parsed.is_object() || !parsed.contains("gameTime")) {
    figures.failed = true;
    return;
  }
  figures.result = parsed.value("result", "?");
  if (figures.missing.empty()) figures.missing = Bench::MissingFlowStep(parsed);
  figures.rate.push_back(parsed["gameTime"].get<double>() / win.wallSeconds);
  figures.cpu.push_back(win.cpuSeconds);
  figures.launchMs.push_back(first.wallSeconds * 1000.0);
  if (toMain.ok && toMain.markSeconds >= 0) figures.mainMs.push_back(toMain.markSeconds * 1000.0);
  figures.peak.push_back(std::max(win.peakMegabytes, first.peakMegabytes));
  figures.switches.push_back(static_cast<double>(win.contextSwitches));
}

int LevelCount(const fs::path& assets) {
  std::ifstream listFile(assets / "settings/LevelContainer.json");
  const nlohmann::json list = nlohmann::json::parse(listFile, nullptr, true, true);
  return static_cast<int>(list["Levels"].size());
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";
  std::vector<Program> programs;
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--assets") assets = argv[i + 1];
    else if (flag == "--program") programs.push_back({fs::absolute(argv[i + 1]).string(), {}});
    else if (flag == "--with-assets" && !programs.empty()) programs.back().assets = fs::absolute(argv[i + 1]);
    else if (flag == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
  }
  if (programs.empty()) programs.push_back({STICKSTRIDE_PROGRAM, {}});
  for (Program& p : programs)
    if (p.assets.empty()) p.assets = assets;
  const fs::path scratch = fs::temp_directory_path() / ("bench_run-" + std::to_string(::getpid()));
  fs::create_directories(scratch);

  std::printf("whole processes, medians of %d runs\n", runs);
  std::printf("%-8s %-8s %-8s %9s %7s %10s %8s %8s %7s\n", "level", "program", "result", "sim s/s", "cpu s",
              "launch ms", "main ms", "peak MB", "ctx sw");
  std::vector<bool> meetsTargets(programs.size(), true);
  const int levels = LevelCount(assets);
  for (int level = 1; level <= levels; ++level) {
    std::vector<LevelFigures> figures(programs.size());
    for (int run = 0; run < runs; ++run)
      for (std::size_t p = 0; p < programs.size(); ++p) MeasureOnce(programs[p], scratch, level, figures[p]);
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const LevelFigures& f = figures[p];
      if (f.failed) {
        std::printf("level%-3d %-8zu failed to run\n", level, p + 1);
        meetsTargets[p] = false;
        continue;
      }
      const double rate = Median(f.rate), launch = Median(f.launchMs), peak = Median(f.peak);
      std::printf("level%-3d %-8zu %-8s %9.0f %7.3f %10.1f %8s %8.1f %7.0f\n", level, p + 1, f.result.c_str(), rate,
                  Median(f.cpu), launch, Figure(f.mainMs, "%.1f").c_str(), peak, Median(f.switches));
      if (!f.missing.empty()) std::printf("level%-3d %-8zu the winning run's report misses %s\n", level, p + 1, f.missing.c_str());
      meetsTargets[p] = meetsTargets[p] && f.missing.empty() && rate >= 300.0 && launch <= 15.0 && peak <= 15.0;
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p)
    std::printf("program %zu (%s): %s\n", p + 1, programs[p].path.c_str(),
                meetsTargets[p] ? "every level meets 300 sim s/s, 15 ms launch, 15 MB"
                                : "some level misses a target");
  fs::remove_all(scratch);
  return 0;
}
