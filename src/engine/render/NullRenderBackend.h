#pragma once
#include "engine/render/IRenderBackend.h"

namespace Engine {

/// The renderer of headless runs: frames are built as usual (cameras, sorting, materials,
/// shader globals) and counted, but nothing is drawn.
class NullRenderBackend final : public IRenderBackend {
 public:
  void Execute(const RenderFrame& frame) override {
    ++frames_;
    lastDrawCount_ = frame.drawCount();
  }
  bool ReadPixels(int, int, std::vector<std::uint8_t>&) override { return false; }
  std::string Describe() const override { return "null"; }

  long frames() const { return frames_; }
  std::size_t lastDrawCount() const { return lastDrawCount_; }

 private:
  long frames_ = 0;
  std::size_t lastDrawCount_ = 0;
};

}  // namespace Engine
