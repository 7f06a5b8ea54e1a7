#pragma once
#include "engine/core/RuntimeContext.h"

namespace Engine {

/// One runtime's screen size in pixels.
struct ScreenState {
  int width = 540;
  int height = 960;
};

/// The size of the current runtime's screen (the window's drawable area, or the replay's
/// screen) in pixels. Frame thread only.
class Screen {
 public:
  static int width() { return state().width; }
  static int height() { return state().height; }
  static void SetSize(int width, int height) {
    ScreenState& s = state();
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
  }
  static ScreenState& state() { return RuntimeContext::Current().Get<ScreenState>(); }
};

}  // namespace Engine
