#pragma once
#include "engine/input/Input.h"
#include "engine/input/ReplayFile.h"

namespace Engine {

/// Turns the pointer of each frame into replay events: presses, releases and moves while held.
class PointerRecorder {
 public:
  PointerRecorder(int screenWidth, int screenHeight);
  void Record(long frame, const PointerFrame& pointer);
  const ReplayFile& replay() const { return replay_; }

 private:
  ReplayFile replay_;
  bool held_ = false;
  Vector2 last_;
};

}  // namespace Engine
