#pragma once
#include <cstddef>

#include "engine/input/IPointerSource.h"
#include "engine/input/ReplayFile.h"

namespace Engine {

/// Plays a replay's pointer events back, frame by frame. The pointer is also the one finger of
/// the touch list (id 0), as a mouse is on the desktop: it begins on the press, moves or rests
/// while held, and ends on the release.
class ReplayPointerSource final : public IPointerSource {
 public:
  explicit ReplayPointerSource(ReplayFile replay) : replay_(std::move(replay)) {}
  PointerFrame Poll(long frame) override;
  /// The pointer of the frame just polled, as a finger.
  std::vector<Touch> PollTouches(long frame) override;
  void PollTouchesInto(long frame, std::vector<Touch>& touches) override;
  /// True once every event has been played.
  bool finished() const { return next_ >= replay_.pointer.size(); }

 private:
  ReplayFile replay_;
  std::size_t next_ = 0;
  PointerFrame state_;
  Vector2 fingerAt_;  // the finger's position at the last poll of the touches
};

}  // namespace Engine
