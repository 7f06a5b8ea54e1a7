#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shared/input/BaseMovementModel.h"

namespace QuorlinCommon::Input {

/// Steers a body freely on the horizontal plane: a drag sets the steering input (screen x to
/// world x, screen y to world z, times the sensitivity) until the next drag or the end of the
/// touch, which sets it to the constant force. Every update turns the heading towards the input,
/// adds the input's length to the speed, damps and drags the speed, then moves the body along
/// the heading and turns its forward axis along it. Before any touch the input is the world's
/// forward.
///
/// A heading of zero length (no input yet, or an input straight against the heading) leaves the
/// body's rotation as it was: there is no direction to look along.
class EightMovementModel final : public BaseMovementModel {
 public:
  void Update(float deltaTime) override;
  void OnInputHold(Engine::Vector2 position) override;
  void OnInputDrag(Engine::Vector2 offset) override;
  void OnInputFinished() override;

  float Speed() const { return speed; }
  Engine::Vector3 Dir() const { return dir; }
  Engine::Vector3 InputValue() const { return inputValue; }

 private:
  float speed = 0.0f;
  Engine::Vector3 dir;
  Engine::Vector3 inputValue = Engine::Vector3::forward;
};

}  // namespace QuorlinCommon::Input
