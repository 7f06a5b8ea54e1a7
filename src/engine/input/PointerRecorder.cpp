/*
 * Compares each frame's pointer with the remembered held state and position, and appends an event
 * only where something changed.
 */
#include "engine/input/PointerRecorder.h"

#include <algorithm>

namespace Engine {

PointerRecorder::PointerRecorder(int screenWidth, int screenHeight) {
  replay_.screenWidth = screenWidth;
  replay_.screenHeight = screenHeight;
}

void PointerRecorder::Record(long frame, const PointerFrame& pointer) {
  // Positions outside the window (a drag that left it) are kept on the screen's edge.
  Vector2 p{std::clamp(pointer.position.x, 0.0f, static_cast<float>(replay_.screenWidth)),
            std::clamp(pointer.position.y, 0.0f, static_cast<float>(replay_.screenHeight))};
  bool changedFrame = !replay_.pointer.empty() && replay_.pointer.back().frame == frame;
  // A tap that goes down and up within frame 5 gives Down at 5; held_ stays set, so frame 6,
  // reporting held as false, gives the Up.
  if (pointer.wentDown && !held_ && !changedFrame) {
    replay_.pointer.push_back({frame, PointerAction::Down, p.x, p.y});
    held_ = true;
  } else if ((pointer.wentUp || !pointer.held) && held_ && !changedFrame) {
    replay_.pointer.push_back({frame, PointerAction::Up, p.x, p.y});
    held_ = false;
  } else if (held_ && !(p == last_)) {
    replay_.pointer.push_back({frame, PointerAction::Move, p.x, p.y});
  }
  last_ = p;
}

}  // namespace Engine
