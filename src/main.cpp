// Stickstride: the program and its command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/headless/HeadlessGame.h"
#include "app/run/StopSignals.h"
#include "app/windowed/WindowedGame.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "engine/data/ResourceStore.h"
#include "engine/window/Window.h"

namespace {

int Refuse(const std::string& why) {
  std::fprintf(stderr, "stickstride: %s\n%s", why.c_str(), App::UsageText().c_str());
  return 2;
}

bool WriteFile(const std::string& target, const std::string& text) {
  if (target == "-") return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

// What every run takes from the command line. The replay named there is loaded now: a bad one
// is refused (false) before anything starts.
bool ReadRunOptions(const App::CommandLine& options, const std::filesystem::path& assets, App::RunOptions& run) {
  run.assetsRoot = assets;
  run.level = options.level;
  run.quitAfter = options.quitAfter;
  run.stopRequested = [] { return App::StopSignals::Received() != 0; };
  if (options.dataDir) run.dataDir = *options.dataDir;
  if (!options.replayFile) return true;
  try {
    run.replay = Engine::ReplayFile::Load(*options.replayFile);
    return true;
  } catch (const Engine::DataError& e) {
    std::fprintf(stderr, "stickstride: bad replay: %s\n", e.what());
    return false;
  }
}

// The report, then the status of the whole run: 1 when anything the user asked for (the
// shutdown save included) could not be written, whatever else was.
int WriteReport(const App::CommandLine& options, const std::string& json, bool saveFailed, int status = 0) {
  if (saveFailed) {
    std::fprintf(stderr, "stickstride: the shutdown save failed: a record could not be written (the log says why)\n");
    status = 1;
  }
  if (options.reportFile && !WriteFile(*options.reportFile, json)) {
    std::fprintf(stderr, "stickstride: cannot write the report to %s\n", options.reportFile->c_str());
    status = 1;
  }
  return status;
}

int RunHeadlessGame(const App::CommandLine& options, const std::filesystem::path& assets) {
  if (options.recordFile) return Refuse("--record records a window run; a headless run plays a --replay");
  App::HeadlessOptions run;
  if (!ReadRunOptions(options, assets, run)) return 2;
  App::HeadlessResult result = App::RunHeadless(run);
  return WriteReport(options, result.reportJson, result.saveFailed);
}

int RunWindowedGame(const App::CommandLine& options, const std::filesystem::path& assets) {
  // Screenshots can be drawn offscreen; playing needs a screen.
  if (!Engine::Window::HasDisplay() && options.screenshots.empty()) {
    std::fprintf(stderr, "stickstride: %s\n", Engine::Window::NoDisplayMessage().c_str());
    return 2;
  }
  App::WindowedOptions run;
  if (!ReadRunOptions(options, assets, run)) return 2;
  run.screenshots = options.screenshots;
  run.width = options.windowWidth;
  run.height = options.windowHeight;
  run.record = options.recordFile.has_value();
  App::WindowedResult result;
  try {
    result = App::RunWindowed(run);
  } catch (const App::NoWindowError& e) {
    std::fprintf(stderr, "stickstride: %s\n", e.what());
    return 2;
  }
  int status = 0;
  if (options.recordFile && result.recorded && !WriteFile(*options.recordFile, result.recorded->ToJson())) {
    std::fprintf(stderr, "stickstride: cannot write the recording to %s\n", options.recordFile->c_str());
    status = 1;
  }
  for (const std::string& shot : result.unwrittenScreenshots) {
    std::fprintf(stderr, "stickstride: the screenshot %s was not written\n", shot.c_str());
    status = 1;
  }
  return WriteReport(options, result.reportJson, result.saveFailed, status);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  App::CommandLineResult parsed = App::ParseCommandLine(args);
  if (!parsed.ok()) return Refuse(parsed.error);
  const App::CommandLine& options = parsed.options;
  if (options.verbose) Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
  if (options.help) {
    std::fputs(App::UsageText().c_str(), stdout);
    return 0;
  }
  App::StopSignals::Install();
  int status = 1;
  try {
    const std::filesystem::path assets = Engine::ResourceStore::DefaultRoot();
    status = options.headless ? RunHeadlessGame(options, assets) : RunWindowedGame(options, assets);
  } catch (const Engine::Error& e) {
    std::fprintf(stderr, "stickstride: %s\n", e.what());
  }
  // Ended by a signal: the run shut down as a quit does; the status says why it stopped.
  if (int signal = App::StopSignals::Received()) return 128 + signal;
  return status;
}
