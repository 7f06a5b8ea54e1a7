#pragma once

namespace Engine {

/// The size of the screen (the window's drawable area, or the replay's screen) in pixels.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
};

}  // namespace Engine
