#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"

namespace Engine {

class RuntimeContext;
class SceneManager;

enum class FramePhase { Update, FixedUpdate, LateUpdate, Tween, EndOfFrame };

/// Drives one frame of everything. The order, written once:
///
///   0. the loop's runtime becomes current on this thread for the frame
///   1. time: game time advances by the frame's delta (scaled); a simulated real clock advances
///      too and the delayed calls now due run on their worker before anything else
///   2. Start for components that became active since the last frame
///   3. Update: hooks ordered below 0 (input), every component's Update, hooks from 0 up
///      (the container's tick list)
///   4. fixed steps of 0.02 s while the accumulator holds one, at most maxFixedSteps a frame:
///      hooks below 0, components' FixedUpdate, hooks from 0 up (fixed ticks; physics steps
///      and delivers its events at a high order)
///   5. LateUpdate: components, then hooks
///   6. tweens (Tween hooks)
///   7. the dispatcher: continuations of asynchronous operations
///   8. end of frame: destruction, then EndOfFrame hooks (drawing)
///
/// Hooks of one phase run by order, then by joining order. An error in a hook or a component
/// callback is logged and the frame goes on.
class FrameLoop {
 public:
  using HookId = std::uint64_t;

  FrameLoop(SceneManager& scenes, RuntimeContext& context);

  HookId AddHook(FramePhase phase, int order, std::function<void()> hook);
  void RemoveHook(HookId id);

  /// Runs one frame that took `unscaledDelta` seconds.
  void Frame(double unscaledDelta);
  /// Runs `frames` frames of a fixed delta (headless runs and tests).
  void RunFrames(int frames, double delta = 1.0 / 60.0);

  /// Makes `clock` this runtime's real-time clock and advances it by each frame's delta, so
  /// that "real" time (unscaled time, delayed calls) is as reproducible as game time (headless
  /// runs, tests). Null: back to the wall clock.
  void SetSimulatedClock(std::shared_ptr<SimulatedClock> clock);
  void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps_ = steps; }
  void SetFixedDeltaTime(double seconds);

 private:
  struct Hook {
    HookId id;
    FramePhase phase;
    int order;
    std::uint64_t seq;
    std::function<void()> run;
  };
  void RunHooks(FramePhase phase, bool beforeComponents);

  SceneManager& scenes_;
  RuntimeContext& context_;
  std::vector<Hook> hooks_;
  std::uint64_t nextId_ = 0;
  std::shared_ptr<SimulatedClock> clock_;
  double accumulator_ = 0.0;
  int maxFixedSteps_ = 8;
};

}  // namespace Engine
