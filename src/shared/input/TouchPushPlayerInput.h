#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/di/ITickable.h"
#include "engine/input/Touch.h"
#include "shared/input/BasePlayerInput.h"

namespace QuorlinCommon::Input {

/// The touch-screen input, ticked once per frame. The first finger to touch down while there is
/// no main finger becomes the main finger: its moves above the threshold are drags, its rests
/// after the hold delay are holds (normalised positions), and any finger's end is a touch end
/// (raised first in the frame). Time is the game time since the scene was loaded.
///
/// When the main finger is gone from the touches without ever being seen to end (the platform
/// dropped it, or the service missed that frame), it is let go: the loss is logged once and the
/// next finger to touch down becomes the main finger, as after an end. Waiting for that id to
/// come back would leave the input dead with an error every frame, since the platform need not
/// reuse it.
class TouchPushPlayerInput final : public BasePlayerInput, public Engine::Di::ITickable {
 public:
  using Interfaces = Engine::Di::Types<IPlayerInput>;

  void Tick() override;

  /// Finger id of the main touch, −1 when there is none (diagnostics, tests).
  std::int32_t MainTouchId() const { return mainTouchId; }

 private:
  void BroadcastAnyTouchIfItEnds(const std::vector<Engine::Touch>& touches);
  void FindNewMainTouchId(const std::vector<Engine::Touch>& touches);
  static const Engine::Touch* FindTouchByFingerId(const std::vector<Engine::Touch>& touches, std::int32_t fingerId);
  void HandleBeganMainTouchState(const Engine::Touch& touch);
  void HandleMovedMainTouchState(const Engine::Touch& touch, Engine::Vector2 screen);
  void HandleStationaryMainTouchState(const Engine::Touch& touch, Engine::Vector2 screen);

  Engine::Vector2 prevPos;
  std::int32_t mainTouchId = -1;
  float lastMoveTime = 0.0f;
};

}  // namespace QuorlinCommon::Input
