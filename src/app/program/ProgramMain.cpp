/*
 * Takes a program from its command line to its exit status. ProgramMain first settles what needs
 * no run (a refused line, help, the data check), then hands a window run over, or installs the
 * signal handlers and plays the run. ReadRunOptions turns the parsed options into run options, and
 * MainScreenStatus and WriteReport fold the outcome into the status. In this code 1 stands for a
 * run or data check that failed and 2 for a request turned down before its run began. Complaints
 * go to stderr, which keeps them out of a report written to stdout.
 */
#include "app/program/ProgramMain.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "app/run/DataCheck.h"
#include "app/run/StopSignals.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "engine/data/ResourceStore.h"
#include "engine/input/ReplayFile.h"
#include "services/analytics/GeolocationManager.h"
#include "services/ads/AdsScenario.h"

#include "services/analytics/AnalyticsSettings.h"
#include "services/remote_config/RemoteConfigSettings.h"

namespace App {
namespace {

// Status 0 when every designer file reads, 1 when one does not (each fault on a line of its own).
int CheckData(const std::filesystem::path& assets) {
  // The constructor does all the reading, so the fault list and the level count are final from
  // here on.
  const DataCheck check(assets);
  for (const std::string& fault : check.faults()) std::fprintf(stderr, "stickstride: %s\n", fault.c_str());
  if (!check.faults().empty()) {
    std::fprintf(stderr, "stickstride: %zu fault(s) in the designer data in %s\n", check.faults().size(),
                 assets.string().c_str());
    return 1;
  }
  std::printf("stickstride: the designer data in %s reads whole (%d levels)\n", assets.string().c_str(),
              check.levelsRead());
  return 0;
}

int RunHeadlessGame(const CommandLine& options, const std::filesystem::path& assets) {
  if (options.recordFile) return Refuse("--record records a window run; a headless run plays a --replay");
  HeadlessOptions run;
  // ReadRunOptions has already said on stderr what was wrong, so only the status is left to give.
  if (!ReadRunOptions(options, assets, run)) return 2;
  HeadlessResult result = RunHeadless(run);
  // The main screen's status is worked out before WriteReport starts, and a 1 from it does not
  // keep the report from being written.
  return WriteReport(options, result.reportJson, result.saveFailed, MainScreenStatus(options, result.mainScreenShown));
}

}  // namespace

int MainScreenStatus(const CommandLine& options, bool shown) {
  if (!options.quitAtMainScreen || shown) return 0;
  std::fprintf(stderr, "stickstride: the main screen never came up (--quit-at-main-screen)\n");
  return 1;
}

int Refuse(const std::string& why) {
  std::fprintf(stderr, "stickstride: %s\n%s", why.c_str(), UsageText().c_str());
  return 2;
}

bool WriteOutput(const std::string& target, const std::string& text) {
  // fputs may only fill the buffer; the flush brings out a write error, such as a full disk, while
  // it can still be returned.
  if (target == "-") return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  // Binary mode keeps the text byte for byte. If the file cannot be opened, the stream stays in
  // its failed state through the write and the flush, so the last line returns false without a
  // separate check.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

bool ReadRunOptions(const CommandLine& options, const std::filesystem::path& assets, RunOptions& run) {
  run.assetsRoot = assets;
  run.level = options.level;
  run.quitAfter = options.quitAfter;
  run.levels = options.levels;
  run.quitAtMainScreen = options.quitAtMainScreen;
  run.clockStart = options.clock;
  run.scene = options.scene;
  // The signal is read at each call, not now, so one that arrives in the middle of the run is seen
  // the next time the run asks.
  run.stopRequested = [] { return StopSignals::Received() != 0; };
  if (options.dataDir) run.dataDir = *options.dataDir;
  // An address is entered only when its option was given; without the option the map gets no entry
  // for that service here.
  if (options.remoteConfig) run.serviceAddresses[RemoteConfig::RemoteConfigSettings::SERVICE] = *options.remoteConfig;
  if (options.geolocation) run.serviceAddresses[Analytics::GeolocationManager::SERVICE] = *options.geolocation;
  // A false return leaves `run` partly filled, so the caller must not start a run with it. Only a
  // DataError is turned into a refusal; other exceptions pass through to the caller.
  if (options.adsFile) {
    try {
      run.adsScenario = Ads::AdsScenario::Load(*options.adsFile);
    } catch (const Engine::DataError& e) {
      std::fprintf(stderr, "stickstride: bad ads scenario: %s\n", e.what());
      return false;
    }
  }

  if (options.collector) run.serviceAddresses[Analytics::AnalyticsSettings::SERVICE] = *options.collector;
  // The replay is read last, so having none means that everything asked for has been taken over.
  if (!options.replayFile) return true;
  try {
    run.replay = Engine::ReplayFile::Load(*options.replayFile);
    return true;
  } catch (const Engine::DataError& e) {
    std::fprintf(stderr, "stickstride: bad replay: %s\n", e.what());
    return false;
  }
}

int WriteReport(const CommandLine& options, const std::string& json, bool saveFailed, int status) {
  // A failed save does not return early: the report is still written, and both complaints can
  // appear. The status is only ever raised here, so 0 with a failed save becomes 1 even if the
  // report is written well.
  if (saveFailed) {
    std::fprintf(stderr, "stickstride: the shutdown save failed: a record could not be written (the log says why)\n");
    status = 1;
  }
  if (options.reportFile && !WriteOutput(*options.reportFile, json)) {
    std::fprintf(stderr, "stickstride: cannot write the report to %s\n", options.reportFile->c_str());
    status = 1;
  }
  return status;
}

int ProgramMain(int argc, char** argv, const WindowMode& window) {
  // The parser gets copies without the program's name; argv itself stays whole for a hand-over,
  // which passes it on.
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) return Refuse(parsed.error);
  const CommandLine& options = parsed.options;
  if (options.verbose) Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  // Comes before the hand-over, so the data check is done by this process even without --headless.
  if (options.checkData) return CheckData(Engine::ResourceStore::DefaultRoot());
  // Must stay ahead of StopSignals::Install, because handOver expects a process in which nothing
  // has started. When it returns at all, its value is the exit status.
  if (!options.headless && window.handOver) return window.handOver(argv);
  StopSignals::Install();
  // Stands as the result when the run throws an Engine::Error, since the assignment below is then
  // never reached.
  int status = 1;
  try {
    const std::filesystem::path assets = Engine::ResourceStore::DefaultRoot();
    status = options.headless ? RunHeadlessGame(options, assets) : window.play(options, assets);
  } catch (const Engine::Error& e) {
    std::fprintf(stderr, "stickstride: %s\n", e.what());
  }
  // Ended by a signal: the run shut down as a quit does; the status says why it stopped.
  if (int signal = StopSignals::Received()) return 128 + signal;
  return status;
}

}  // namespace App
