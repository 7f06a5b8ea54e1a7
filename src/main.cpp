// Stickstride: the program and its command line.
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "engine/core/Error.h"
#include "engine/data/ResourceStore.h"
#include "engine/platform/PersistentDataPath.h"
#include "samples/engine/EngineSample.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  App::CommandLineResult parsed = App::ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "stickstride: %s\n%s", parsed.error.c_str(), App::UsageText().c_str());
    return 2;
  }
  const App::CommandLine& options = parsed.options;
  if (options.help) {
    std::fputs(App::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.dataDir) Engine::PersistentDataPath::SetOverride(*options.dataDir);

  try {
    // Until the game scene is in, the program runs the engine sample headless.
    Sample::EngineSampleReport report = Sample::RunEngineSample(Engine::ResourceStore::DefaultRoot());
    std::printf("%s\n", Sample::Describe(report).c_str());
    return 0;
  } catch (const Engine::Error& e) {
    std::fprintf(stderr, "stickstride: %s\n", e.what());
    return 1;
  }
}
