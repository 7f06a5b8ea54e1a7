#pragma once
#include "engine/core/Vector2.h"
#include "engine/di/ITickable.h"
#include "shared/input/BasePlayerInput.h"

namespace QuorlinCommon::Input {

/// The pointer input for a desktop, driven by the primary mouse button and ticked once per
/// frame: moves longer than the threshold are drags, rests after the hold delay are holds (in
/// pixels, unlike the touch input), and releasing the button is a touch end. No installer
/// binds it.
class EditorPlayerInput final : public BasePlayerInput, public Engine::Di::ITickable {
 public:
  using Interfaces = Engine::Di::Types<IPlayerInput>;

  void Tick() override;

 private:
  Engine::Vector2 prevPos;
  bool touchExisted = false;
  float lastMoveTime = 0.0f;
};

}  // namespace QuorlinCommon::Input
