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

}  // namespace Engine
