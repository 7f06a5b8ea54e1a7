/*
 * Runs a frame as a fixed sequence of scene callbacks and hooks, all sharing the context's time
 * state. Hooks sit in one list sorted by phase, order and joining order, and RunHooks() picks
 * those of a phase on one side of order 0. Game time left over from the fixed steps stays in
 * accumulator_ for the next frame.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DelayScheduler.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

FrameLoop::FrameLoop(SceneManager& scenes, RuntimeContext& context) : scenes_(scenes), context_(context) {}

void FrameLoop::SetSimulatedClock(std::shared_ptr<SimulatedClock> clock) {
  context_.SetRealClock(clock);
  clock_ = std::move(clock);
}

FrameLoop::HookId FrameLoop::AddHook(FramePhase phase, int order, std::function<void()> hook) {
  HookId id = ++nextId_;
  Hook h{id, phase, order, id, std::move(hook)};
  // Inserting at the sorted position lets RunHooks() simply walk the list; seq equals the id, so
  // ties go to the hook added first.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  hooks_.insert(pos, std::move(h));
  return id;
}

void FrameLoop::RemoveHook(HookId id) {
  // Blank it rather than erase: the hook may be removing itself while the phase runs.
  for (Hook& h : hooks_)
    if (h.id == id) h.run = nullptr;
}

void FrameLoop::SetFixedDeltaTime(double seconds) { context_.time().fixedDeltaTime = seconds; }

void FrameLoop::RunHooks(FramePhase phase, bool beforeComponents) {
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || (hooks_[i].order < 0) != beforeComponents) continue;
    std::function<void()> run = hooks_[i].run;  // a copy: the hook may add or remove hooks
    // Removed hooks stay in the list, blanked, until the end of the frame.
    if (!run) continue;
    try {
      run();
    } catch (const std::exception& e) {
      Log::Error("scene", e.what());
    }
  }
}

void FrameLoop::Frame(double unscaledDelta) {
  RuntimeContext::Scope current(context_);
  TimeState& t = context_.time();
  if (clock_) {
    clock_->Advance(unscaledDelta);
    // Comes after Advance(), so that calls falling due in this frame already run in it.
    if (DelayScheduler* delays = context_.FindDelays()) delays->RunDue();
  }
  t.unscaledDeltaTime = unscaledDelta;
  t.unscaledTime += unscaledDelta;
  double scaled = unscaledDelta * t.timeScale;
  t.deltaTime = scaled;
  t.time += scaled;
  ++t.frameCount;

  scenes_.RunPendingStarts();
  RunHooks(FramePhase::Update, true);
  scenes_.RunUpdate();
  RunHooks(FramePhase::Update, false);

  accumulator_ += scaled;
  int steps = 0;
  t.inFixedStep = true;
  // Callbacks in a fixed step see the step length as deltaTime; the frame's own delta is put back
  // after the loop.
  t.deltaTime = t.fixedDeltaTime;
  // Frame times given in float (0.02f) fall a hair short of the step; forgive that much and
  // snap the remainder to zero, so the shortfall never piles up into a skipped step.
  const double tolerance = t.fixedDeltaTime * 1e-4;
  while (accumulator_ + tolerance >= t.fixedDeltaTime && steps < maxFixedSteps_) {
    accumulator_ -= t.fixedDeltaTime;
    if (std::abs(accumulator_) < tolerance) accumulator_ = 0.0;
    ++steps;
    RunHooks(FramePhase::FixedUpdate, true);
    scenes_.RunFixedUpdate();
    RunHooks(FramePhase::FixedUpdate, false);
  }
  // A frame of 1 s with 0.02 s steps and a limit of 8 consumes 0.16; the remaining 0.84 is cut to
  // 0.02, so the backlog is dropped instead of slowing later frames.
  if (steps == maxFixedSteps_) accumulator_ = std::min(accumulator_, t.fixedDeltaTime);  // spiral guard
  t.inFixedStep = false;
  t.deltaTime = scaled;

  scenes_.RunLateUpdate();
  RunHooks(FramePhase::LateUpdate, true);
  RunHooks(FramePhase::LateUpdate, false);
  RunHooks(FramePhase::Tween, true);
  RunHooks(FramePhase::Tween, false);
  context_.dispatcher().Drain();
  scenes_.ProcessDestroys(t.time);
  RunHooks(FramePhase::EndOfFrame, true);
  RunHooks(FramePhase::EndOfFrame, false);

  // Erased only here, when no phase is walking the list by index.
  std::erase_if(hooks_, [](const Hook& h) { return !h.run; });
}

void FrameLoop::RunFrames(int frames, double delta) {
  for (int i = 0; i < frames; ++i) Frame(delta);
}

}  // namespace Engine
