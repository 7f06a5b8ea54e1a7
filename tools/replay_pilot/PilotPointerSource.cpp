#include "PilotPointerSource.h"

#include <algorithm>
#include <cmath>

namespace Tools {
namespace {

// The runner's sideways speed lags its asked speed by about 0.6 s; with these gains the steer
// settles on the path with little overshoot.
constexpr float kGain = 4.0f;
constexpr float kDamping = 1.5f;
constexpr float kMaxSpeed = 12.0f;
constexpr float kEdge = 8.0f;
constexpr float kFingerY = 300.0f;

// Finger positions in 1/64 pixel, so that a replay written as text reads back exactly.
float Quantise(float pixels) { return std::round(pixels * 64.0f) / 64.0f; }

}  // namespace

PilotPointerSource::PilotPointerSource(Route route, int screenWidth, int screenHeight, float pixelsPerSpeed)
    : route_(std::move(route)),
      width_(screenWidth),
      pixelsPerSpeed_(pixelsPerSpeed),
      recorder_(screenWidth, screenHeight),
      x_(static_cast<float>(screenWidth) / 2.0f) {}

void PilotPointerSource::Observe(std::optional<Engine::Vector3> runner) {
  previous_ = runner_;
  runner_ = runner;
}

Engine::PointerFrame PilotPointerSource::Poll(long frame) {
  Engine::PointerFrame pointer;
  if (frame == kFirstPressFrame) {
    held_ = true;
    pointer = {true, true, false, {x_, kFingerY}};
  } else if (lifted_) {
    // Press again where the finger is (it was lifted for a vault or to re-grip).
    lifted_ = false;
    held_ = true;
    pointer = {true, true, false, {x_, kFingerY}};
  } else if (held_) {
    pointer = Steer();
  } else {
    pointer = {false, false, false, {x_, kFingerY}};
  }
  recorder_.Record(frame, pointer);
  return pointer;
}

Engine::PointerFrame PilotPointerSource::Steer() {
  if (!runner_) return {false, true, false, {x_, kFingerY}};
  const float z = runner_->z;
  if (nextPress_ < route_.presses.size() && z >= route_.presses[nextPress_]) {
    ++nextPress_;
    held_ = false;
    lifted_ = true;
    return {false, false, true, {x_, kFingerY}};
  }
  const float x = runner_->x;
  const float speed = previous_ ? (x - previous_->x) * 60.0f : 0.0f;
  const float wanted = route_.TargetX(z + route_.lookahead);
  const float ask = std::clamp(kGain * (wanted - x) - kDamping * speed, -kMaxSpeed, kMaxSpeed);
  const float next = Quantise(x_ + ask * pixelsPerSpeed_);
  if (next < kEdge || next > static_cast<float>(width_) - kEdge) {
    // Re-grip in the middle of the screen.
    held_ = false;
    lifted_ = true;
    Engine::PointerFrame up{false, false, true, {x_, kFingerY}};
    x_ = static_cast<float>(width_) / 2.0f;
    return up;
  }
  x_ = next;
  return {false, true, false, {x_, kFingerY}};
}

}  // namespace Tools
