#include "app/windowed/RunScript.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/run/GameRun.h"
#include "app/run/SessionReport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/window/FrameDriver.h"

namespace App {
namespace {

bool Scripted(const WindowedOptions& o) { return o.replay || o.quitAfter || !o.screenshots.empty(); }

// Game time at which a scripted run stops at the latest: --quit-after, else the last screenshot
// when only screenshots were asked for, else the headless limit; unscripted runs never stop.
double TimeLimit(const WindowedOptions& o) {
  if (o.quitAfter) return *o.quitAfter;
  if (!Scripted(o)) return std::numeric_limits<double>::infinity();
  if (o.replay) return kDefaultTimeLimit;
  double last = 0.0;
  for (const auto& shot : o.screenshots) last = std::max(last, shot.seconds);
  return last;
}

}  // namespace

RunScript::RunScript(const WindowedOptions& options, Engine::FrameDriver& driver)
    : scripted_(Scripted(options)), limit_(TimeLimit(options)) {
  for (const auto& shot : options.screenshots) {
    if (shot.seconds > limit_) {
      Engine::Log::Warning("app", "No screenshot into " + shot.file + ": the run stops before " + std::to_string(shot.seconds) + " s");
      dropped_.push_back(shot.file);
      continue;
    }
    driver.ScheduleScreenshot(shot.seconds, shot.file);
    lastShot_ = std::max(lastShot_, shot.seconds);
  }
}

bool RunScript::Done(const GameRun& run, bool inputLeft) const {
  return scripted_ && !shotPending() &&
         (run.sessionReport().PlayedAll(inputLeft) || Engine::Time::time() + kFrameTime / 2 >= limit_);
}

void RunScript::FrameStarting() { dueBy_ = Engine::Time::unscaledTime() + kFrameTime; }

}  // namespace App
