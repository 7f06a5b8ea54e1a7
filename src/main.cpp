// Stickstride: the program and its command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/headless/HeadlessGame.h"
#include "engine/core/Error.h"
#include "engine/data/DataError.h"
#include "engine/data/ResourceStore.h"
#include "engine/platform/PersistentDataPath.h"
#include "samples/engine/EngineSample.h"

namespace {

int Refuse(const std::string& why) {
  std::fprintf(stderr, "stickstride: %s\n%s", why.c_str(), App::UsageText().c_str());
  return 2;
}

bool WriteReport(const std::string& target, const std::string& json) {
  if (target == "-") {
    std::fputs(json.c_str(), stdout);
    return true;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << json;
  return static_cast<bool>(out.flush());
}

int RunHeadlessGame(const App::CommandLine& options, const std::filesystem::path& assets) {
  App::HeadlessOptions run{assets, options.level, std::nullopt, options.quitAfter};
  if (options.replayFile) {
    try {
      run.replay = Engine::ReplayFile::Load(*options.replayFile);
    } catch (const Engine::DataError& e) {
      std::fprintf(stderr, "stickstride: bad replay: %s\n", e.what());
      return 2;
    }
  }
  App::HeadlessResult result = App::RunHeadless(run);
  if (options.reportFile && !WriteReport(*options.reportFile, result.reportJson)) {
    std::fprintf(stderr, "stickstride: cannot write the report to %s\n", options.reportFile->c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  App::CommandLineResult parsed = App::ParseCommandLine(args);
  if (!parsed.ok()) return Refuse(parsed.error);
  const App::CommandLine& options = parsed.options;
  if (options.help) {
    std::fputs(App::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.dataDir) Engine::PersistentDataPath::SetOverride(*options.dataDir);

  try {
    std::filesystem::path assets = Engine::ResourceStore::DefaultRoot();
    if (options.headless && std::filesystem::exists(assets / "scenes" / "Game.json"))
      return RunHeadlessGame(options, assets);
    // Until the game's scenes are in, the program runs the engine sample headless.
    Sample::EngineSampleReport report = Sample::RunEngineSample(assets);
    std::printf("%s\n", Sample::Describe(report).c_str());
    return 0;
  } catch (const Engine::Error& e) {
    std::fprintf(stderr, "stickstride: %s\n", e.what());
    return 1;
  }
}
