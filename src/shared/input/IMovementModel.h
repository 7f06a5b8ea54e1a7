#pragma once

namespace Engine {
class Rigidbody;
}

namespace QuorlinCommon::Input {

/// Moves one rigid body from the touch notifications.
class IMovementModel {
 public:
  virtual ~IMovementModel() = default;
  /// The body to move; it must outlive the model's updates.
  virtual void Init(Engine::Rigidbody& rigidbody) = 0;
  /// Starts listening to the input.
  virtual void Start() = 0;
  /// Moves the body for a frame of `deltaTime` seconds.
  virtual void Update(float deltaTime) = 0;
  /// Stops listening; the last input is kept.
  virtual void Stop() = 0;
};

}  // namespace QuorlinCommon::Input
