#pragma once
#include <memory>

#include "engine/core/Clock.h"

namespace Engine {

struct TimeState {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double fixedDeltaTime = 0.02;
  double time = 0.0;
  double unscaledTime = 0.0;
  double levelLoadTime = 0.0;
  double timeScale = 1.0;
  long frameCount = 0;
  bool inFixedStep = false;
};

/// Frame and game time as the game reads it. The frame loop is the only writer; everything is
/// read on the frame thread except RealClock(), which any thread may read.
class Time {
 public:
  static float deltaTime() { return static_cast<float>(state_.deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
  static float fixedDeltaTime() { return static_cast<float>(state_.fixedDeltaTime); }
  static float time() { return static_cast<float>(state_.time); }
  static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
  static float timeSinceLevelLoad() { return static_cast<float>(state_.time - state_.levelLoadTime); }
  static float timeScale() { return static_cast<float>(state_.timeScale); }
  static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
  static long frameCount() { return state_.frameCount; }
  /// True while the fixed-step part of the frame runs (deltaTime then reads the fixed step).
  static bool inFixedTimeStep() { return state_.inFixedStep; }

  /// Real time in seconds from the clock behind delayed calls and unscaled time.
  static double realtimeSinceStartup() { return RealClock().Now(); }
  static Clock& RealClock();
  /// Installs the real-time clock (a simulated one for headless runs and tests).
  static void SetRealClock(std::shared_ptr<Clock> clock);

  using State = TimeState;
  /// Written by the frame loop and the scene manager (level load time).
  static State& Mutable() { return state_; }
  static void Reset() { state_ = State{}; }

 private:
  static inline State state_{};
};

}  // namespace Engine
