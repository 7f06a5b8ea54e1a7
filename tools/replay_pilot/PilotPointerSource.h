#pragma once
#include <optional>

#include "RouteFile.h"
#include "engine/core/Vector3.h"
#include "engine/input/IPointerSource.h"
#include "engine/input/PointerRecorder.h"

namespace Tools {

/// A finger that runs a route: it presses to start, then drags sideways each frame so that the
/// runner follows the route's path (a damped steer on the runner's x and sideways speed), lifts
/// and presses again at the route's press points, and re-grips near the screen's edges. Every
/// frame it gives is also written down as a replay.
class PilotPointerSource final : public Engine::IPointerSource {
 public:
  /// `pixelsPerSpeed`: finger pixels per frame that ask the runner for 1 m/s sideways.
  PilotPointerSource(Route route, int screenWidth, int screenHeight, float pixelsPerSpeed);

  Engine::PointerFrame Poll(long frame) override;
  /// Where the runner is after a frame (nothing when no runner is on the track).
  void Observe(std::optional<Engine::Vector3> runner);

  const Engine::ReplayFile& replay() const { return recorder_.replay(); }

 private:
  Engine::PointerFrame Steer();

  static constexpr long kFirstPressFrame = 10;
  Route route_;
  int width_;
  float pixelsPerSpeed_;
  Engine::PointerRecorder recorder_;
  std::optional<Engine::Vector3> runner_;
  std::optional<Engine::Vector3> previous_;
  std::size_t nextPress_ = 0;
  bool held_ = false;
  bool lifted_ = false;  // lifted this frame to press again
  float x_ = 0.0f;
};

}  // namespace Tools
