#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace Engine {

/// Turns a built frame into pixels. The render system calls it on the frame thread, once per
/// frame, at the end of the frame and before the window presents it.
class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;
  virtual void Execute(const RenderFrame& frame) = 0;
  /// Reads the pixels just drawn (RGBA, bottom row first) into `rgba`; false when the back end
  /// has no pixels (the null renderer).
  virtual bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) = 0;
  /// "OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe ...", "null"
  virtual std::string Describe() const = 0;
};

}  // namespace Engine
