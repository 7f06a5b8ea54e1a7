#pragma once
#include <functional>
#include <vector>

#include "engine/core/RuntimeContext.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

namespace Engine {

/// What the primary pointer did in one frame: the mouse's first button, or the first touch.
struct PointerFrame {
  bool wentDown = false;
  bool held = false;
  bool wentUp = false;
  Vector2 position;  // pixels, origin bottom left, x right, y up
};

/// One runtime's pointer and touches for the current frame, and its pointer-over-UI test.
struct InputState {
  PointerFrame pointer;
  std::vector<Touch> touches;
  std::function<bool()> overUi;
};

/// The current runtime's pointer and touches as the game reads them during a frame. The input
/// system writes a new frame before anything else runs; everything here is frame-thread only.
class Input {
 public:
  /// Button 0 is the primary pointer; other buttons never report.
  static bool GetMouseButtonDown(int button) { return button == 0 && state().pointer.wentDown; }
  static bool GetMouseButton(int button) { return button == 0 && state().pointer.held; }
  static bool GetMouseButtonUp(int button) { return button == 0 && state().pointer.wentUp; }
  /// Pixels, origin bottom left; z is 0.
  static Vector3 mousePosition() {
    const Vector2& p = state().pointer.position;
    return {p.x, p.y, 0.0f};
  }

  static int touchCount() { return static_cast<int>(state().touches.size()); }
  static const Touch& GetTouch(int index) { return state().touches.at(static_cast<std::size_t>(index)); }
  static const std::vector<Touch>& touches() { return state().touches; }

  /// True when the pointer is over a UI element (the UI layer answers; false without one).
  static bool IsPointerOverUi() {
    const InputState& s = state();
    return s.overUi && s.overUi();
  }
  static void SetPointerOverUiTest(std::function<bool()> test) { state().overUi = std::move(test); }

  /// Written by the input system once per frame.
  static void SetFrame(const PointerFrame& pointer, std::vector<Touch> touches = {}) {
    InputState& s = state();
    s.pointer = pointer;
    s.touches = std::move(touches);
  }
  static const PointerFrame& pointer() { return state().pointer; }

  /// The current runtime's input.
  static InputState& state() { return RuntimeContext::Current().Get<InputState>(); }
};

}  // namespace Engine
