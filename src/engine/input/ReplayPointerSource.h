#pragma once
#include <cstddef>

#include "engine/input/IPointerSource.h"
#include "engine/input/ReplayFile.h"

namespace Engine {

/// Plays a replay's pointer events back, frame by frame.
class ReplayPointerSource final : public IPointerSource {
 public:
  explicit ReplayPointerSource(ReplayFile replay) : replay_(std::move(replay)) {}
  PointerFrame Poll(long frame) override;
  /// True once every event has been played.
  bool finished() const { return next_ >= replay_.pointer.size(); }

 private:
  ReplayFile replay_;
  std::size_t next_ = 0;
  PointerFrame state_;
};

}  // namespace Engine
