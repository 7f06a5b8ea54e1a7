// Stickstride's window program: the same command line as `stickstride` (headless runs included),
// with the SDL window and OpenGL linked in. `stickstride` hands window runs over to it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program/ProgramMain.h"
#include "app/windowed/WindowedGame.h"
#include "engine/window/Window.h"

namespace {

int RunWindowedGame(const App::CommandLine& options, const std::filesystem::path& assets) {
  // Screenshots can be drawn offscreen; playing needs a screen.
  if (!Engine::Window::HasDisplay() && options.screenshots.empty()) {
    std::fprintf(stderr, "stickstride: %s\n", Engine::Window::NoDisplayMessage().c_str());
    return 2;
  }
  App::WindowedOptions run;
  if (!App::ReadRunOptions(options, assets, run)) return 2;
  run.screenshots = options.screenshots;
  run.width = options.windowWidth;
  run.height = options.windowHeight;
  run.record = options.recordFile.has_value();
  run.liveReport = options.reportFile.value_or("");
  App::WindowedResult result;
  try {
    result = App::RunWindowed(run);
  } catch (const App::NoWindowError& e) {
    std::fprintf(stderr, "stickstride: %s\n", e.what());
    return 2;
  }
  int status = App::MainScreenStatus(options, result.mainScreenShown);
  if (options.recordFile && result.recorded && !App::WriteOutput(*options.recordFile, result.recorded->ToJson())) {
    std::fprintf(stderr, "stickstride: cannot write the recording to %s\n", options.recordFile->c_str());
    status = 1;
  }
  for (const std::string& shot : result.unwrittenScreenshots) {
    std::fprintf(stderr, "stickstride: the screenshot %s was not written\n", shot.c_str());
    status = 1;
  }
  return App::WriteReport(options, result.reportJson, result.saveFailed, status);
}

}  // namespace

int main(int argc, char** argv) {
  App::WindowMode window;
  window.play = RunWindowedGame;
  return App::ProgramMain(argc, argv, window);
}
