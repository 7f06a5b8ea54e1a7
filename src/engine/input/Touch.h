#pragma once
#include "engine/core/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on a touch screen, as seen in the current frame. Positions in pixels, origin at
/// the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;
};

}  // namespace Engine
