/*
 * Replays pointer events into state_ and derives one finger touch from that state. Poll must run
 * before PollTouches or PollTouchesInto in a frame, since the touch comes from what Poll left in
 * state_ and not from the frame argument.
 */
#include "engine/input/ReplayPointerSource.h"

namespace Engine {

PointerFrame ReplayPointerSource::Poll(long frame) {
  state_.wentDown = state_.wentUp = false;
  while (next_ < replay_.pointer.size() && replay_.pointer[next_].frame <= frame) {
    const PointerEvent& e = replay_.pointer[next_++];
    state_.position = {e.x, e.y};
    if (e.action == PointerAction::Down) {
      state_.wentDown = state_.held = true;
    } else if (e.action == PointerAction::Up) {
      state_.wentUp = true;
      state_.held = false;
    }
  }
  return state_;
}

std::vector<Touch> ReplayPointerSource::PollTouches(long frame) {
  std::vector<Touch> touches;
  PollTouchesInto(frame, touches);
  return touches;
}

void ReplayPointerSource::PollTouchesInto(long, std::vector<Touch>& touches) {
  touches.clear();
  if (!state_.held && !state_.wentUp) return;
  TouchPhase phase = TouchPhase::Stationary;
  // A press and release played by one Poll give a single Ended touch.
  if (state_.wentDown) phase = state_.wentUp ? TouchPhase::Ended : TouchPhase::Began;
  else if (state_.wentUp) phase = TouchPhase::Ended;
  else if (state_.position.x != fingerAt_.x || state_.position.y != fingerAt_.y) phase = TouchPhase::Moved;
  // On a press fingerAt_ still holds the place of the previous touch, so the jump is not counted
  // as movement.
  const Vector2 delta = state_.wentDown ? Vector2() : state_.position - fingerAt_;
  fingerAt_ = state_.position;
  touches.push_back(Touch{0, phase, state_.position, delta});
}

}  // namespace Engine
