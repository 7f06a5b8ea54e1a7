/*
 * Turns frame numbers into pointer states: Observe counts frames with a runner until Poll can give
 * the start press, and the frame of that press is time zero for the plan. Observe has to be called
 * after the frames, or the press never comes.
 */
#include "ScriptedFinger.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "app/run/RunOptions.h"

namespace Tools {

ScriptedFinger::ScriptedFinger(Plan plan, int screenWidth)
    : plan_(std::move(plan)), centreX_(static_cast<float>(screenWidth) / 2.0f) {}

void ScriptedFinger::Observe(bool runnerSeen) {
  if (runnerSeen && pressFrame_ < 0) ++seenFrames_;
}

Engine::PointerFrame ScriptedFinger::Poll(long frame) {
  Engine::PointerFrame out;
  out.position = {centreX_, kFingerY};
  if (pressFrame_ < 0) {
    if (seenFrames_ < kStartDelay) return out;
    pressFrame_ = frame;
    out.wentDown = out.held = true;
    return out;
  }
  if (!plan_) {  // a tap: up on the next frame, then nothing
    out.wentUp = frame == pressFrame_ + 1;
    return out;
  }
  const double seconds = static_cast<double>(frame - pressFrame_) * App::kFrameTime;
  out.held = true;
  out.position.x = centreX_ + plan_(seconds);
  return out;
}

ScriptedFinger::Plan ScriptedFinger::Sway(float pixels, double period) {
  return [pixels, period](double t) {
    return pixels * static_cast<float>(std::sin(2.0 * std::numbers::pi * t / period));
  };
}

ScriptedFinger::Plan ScriptedFinger::Drag(float pixels, double legSeconds) {
  return [pixels, legSeconds](double t) {
    // With 100 pixels and legs of 0.5 s, t = 1.25 gives leg 2.5: halfway along an even leg, so
    // reach is 0.5, and past leg 2 the sign is negative: -50 pixels.
    const double leg = t / legSeconds;  // 0-1 out right, 1-2 back, 2-3 out left, 3-4 back
    if (leg >= 4.0) return 0.0f;
    const double along = leg - std::floor(leg);
    const double reach = static_cast<int>(leg) % 2 == 0 ? along : 1.0 - along;
    return static_cast<float>((leg < 2.0 ? 1.0 : -1.0) * reach * pixels);
  };
}

}  // namespace Tools
