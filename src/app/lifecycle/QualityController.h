#pragma once
#include "engine/di/IInitializable.h"

namespace Core::Lifecycle {

/// Fixes the frame rate the game asks for from the device class: 30 frames per second on a
/// weak device, 60 otherwise. The project context's eager single.
class QualityController final : public Engine::Di::IInitializable {
 public:
  static constexpr int WEAK_DEVICE_FRAME_RATE = 30;
  static constexpr int FRAME_RATE = 60;

  void Initialize() override { UpdateTargetFrameRate(); }
  void UpdateTargetFrameRate();
};

}  // namespace Core::Lifecycle
