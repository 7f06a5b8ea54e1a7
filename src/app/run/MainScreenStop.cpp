/*
 * Latches the first call at which the report says the main screen has been shown, and logs that
 * moment once.
 */
#include "app/run/MainScreenStop.h"

#include <cstdio>

#include "app/run/SessionReport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace App {

MainScreenStop::MainScreenStop(bool wanted) : wanted_(wanted), start_(std::chrono::steady_clock::now()) {}

bool MainScreenStop::Reached(const SessionReport& report) {
  // When not wanted, reached_ stays false for good; once it is set, later calls return true here
  // without logging again.
  if (!wanted_ || reached_ || !report.mainScreenShown()) return reached_;
  reached_ = true;
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  char text[160];
  std::snprintf(text, sizeof(text),
                "The main screen is up after %ld frames (%.3f s of game time, %.1f ms since the run began): stopping",
                Engine::Time::frameCount(), Engine::Time::time(), wallMs);
  Engine::Log::Info("app", text);
  return true;
}

}  // namespace App
