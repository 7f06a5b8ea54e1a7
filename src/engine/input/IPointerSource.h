#pragma once
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

/// Where the pointer comes from: the window system, a replay file, a test script.
/// Polled once per frame on the frame thread, before anything reads Input.
class IPointerSource {
 public:
  virtual ~IPointerSource() = default;
  /// The pointer for frame `frame` (counted from 0, the first frame after the source was set).
  virtual PointerFrame Poll(long frame) = 0;
  /// Touches of this frame; sources without a touch screen have none.
  virtual std::vector<Touch> PollTouches(long frame) { return {}; }
  /// The same touches into `touches` (replaced); a source that polls every frame overrides it
  /// to reuse the list's storage.
  virtual void PollTouchesInto(long frame, std::vector<Touch>& touches) { touches = PollTouches(frame); }
};

}  // namespace Engine
