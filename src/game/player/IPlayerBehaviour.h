#pragma once

namespace Game::Player::Behaviours {

/// What the character does in one state of its state machine. On every change of state the
/// player controller takes a behaviour from its factory (new, or for a state that carries
/// nothing between stays the one of the character's last stay in it), calls Start once, then
/// Update every frame, FixedUpdate every physics step and LateUpdate after the frame's updates
/// while the state lasts, and End once when the state is left; then it drops it. Frame thread
/// only.
class IPlayerBehaviour {
 public:
  virtual ~IPlayerBehaviour() = default;
  /// Entering the state.
  virtual void Start() = 0;
  /// Leaving the state.
  virtual void End() = 0;
  virtual void Update() = 0;
  virtual void FixedUpdate() = 0;
  virtual void LateUpdate() = 0;
};

}  // namespace Game::Player::Behaviours
