#pragma once
#include <functional>
#include <vector>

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

/// The pointer and touches as the game reads them during a frame. The input system writes a new
/// frame before anything else runs; everything here is frame-thread only.
class Input {
 public:
  /// Button 0 is the primary pointer; other buttons never report.
  static bool GetMouseButtonDown(int button) { return button == 0 && pointer_.wentDown; }
  static bool GetMouseButton(int button) { return button == 0 && pointer_.held; }
  static bool GetMouseButtonUp(int button) { return button == 0 && pointer_.wentUp; }
  /// Pixels, origin bottom left; z is 0.
  static Vector3 mousePosition() { return {pointer_.position.x, pointer_.position.y, 0.0f}; }

  static int touchCount() { return static_cast<int>(touches_.size()); }
  static const Touch& GetTouch(int index) { return touches_.at(static_cast<std::size_t>(index)); }
  static const std::vector<Touch>& touches() { return touches_; }

  /// True when the pointer is over a UI element (the UI layer answers; false without one).
  static bool IsPointerOverUi() { return overUi_ && overUi_(); }
  static void SetPointerOverUiTest(std::function<bool()> test) { overUi_ = std::move(test); }

  /// Written by the input system once per frame.
  static void SetFrame(const PointerFrame& pointer, std::vector<Touch> touches = {}) {
    pointer_ = pointer;
    touches_ = std::move(touches);
  }
  static const PointerFrame& pointer() { return pointer_; }
  static void Reset() {
    pointer_ = {};
    touches_.clear();
    overUi_ = nullptr;
  }

 private:
  static inline PointerFrame pointer_{};
  static inline std::vector<Touch> touches_{};
  static inline std::function<bool()> overUi_{};
};

}  // namespace Engine
