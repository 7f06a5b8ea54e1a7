#pragma once
#include "engine/core/Vector2.h"

namespace QuorlinCommon::Input {

/// Told when the main finger moved by more than the threshold since the previous frame.
class IDragListener {
 public:
  virtual ~IDragListener() = default;
  /// `offset`: the movement since the previous frame, as fractions of the screen's width (x) and
  /// height (y). Called from the input's tick, frame thread.
  virtual void OnInputDrag(Engine::Vector2 offset) = 0;
};

}  // namespace QuorlinCommon::Input
