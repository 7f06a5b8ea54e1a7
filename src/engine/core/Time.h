#pragma once
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/RuntimeContext.h"
#include "engine/core/TimeState.h"

namespace Engine {

/// Frame and game time of the current runtime as the game reads it. The frame loop is the only
/// writer. Frame thread only: a worker thread has no current runtime.
class Time {
 public:
  static float deltaTime() { return static_cast<float>(state().deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
  static float fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
  static float time() { return static_cast<float>(state().time); }
  static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
  static float timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
  static float timeScale() { return static_cast<float>(state().timeScale); }
  static void SetTimeScale(float scale) { Mutable().timeScale = scale < 0.0f ? 0.0f : scale; }
  static long frameCount() { return state().frameCount; }
  /// True while the fixed-step part of the frame runs (deltaTime then reads the fixed step).
  static bool inFixedTimeStep() { return state().inFixedStep; }

  /// Real time in seconds from the clock behind delayed calls and unscaled time.
  static double realtimeSinceStartup() { return RealClock().Now(); }
  static Clock& RealClock() { return RuntimeContext::Current().realClock(); }
  /// Installs the current runtime's real-time clock (a simulated one for headless runs and
  /// tests; null: the wall clock).
  static void SetRealClock(std::shared_ptr<Clock> clock) { RuntimeContext::Current().SetRealClock(std::move(clock)); }

  using State = TimeState;
  /// Written by the frame loop and the scene manager (level load time).
  static State& Mutable() { return RuntimeContext::Current().time(); }

 private:
  static const State& state() { return RuntimeContext::Current().time(); }
};

}  // namespace Engine
