#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Game::Player {
class CameraFollower;
}
namespace Game::Player::Views {
class StickView;
}

namespace Game::Player::Behaviours {

/// The vault stretch: the character is moved to x = 0, takes the stick up like a pole and runs
/// straight on; each press of the finger with ground under the pole's far end plants it
/// (0.17 s swing), then the character is carried over on the stick, turning about the planted
/// end along StickJumpCurve (1 = 270 degrees) over JumpDuration, until ground is found after
/// the first 0.3 s; the landing animation's end ("OnJumpStickEnd") brings it back to running.
///
/// Phases: taking up → running (a press may vault once the pole is up) → planting → vaulting →
/// landing → running. End() can come in any phase: the body is made a normal dynamic body again
/// and the stick goes back to the hand; tweens and delays already started run on (a planting
/// swing that completes afterwards starts no vault). One object serves the whole stretch.
/// Reads the primary pointer itself (no UI test) and listens to the ground checker itself.
class PlayerBehaviourJumpUsingStick final : public IPlayerBehaviour {
 public:
  using Inject = Engine::Di::Deps<Views::PlayerView&, Settings::PlayerSettings&, Player::CameraFollower&>;
  PlayerBehaviourJumpUsingStick(Views::PlayerView& playerView, Settings::PlayerSettings& playerSettings,
                                Player::CameraFollower& cameraFollower);
  ~PlayerBehaviourJumpUsingStick() override;

  void Start() override;
  void End() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override {}

  // Read-outs of the phase (tests and tools).
  bool CanJump() const;
  bool IsRun() const;
  bool IsRotate() const;
  /// The stick view's local position while running in the stretch.
  Engine::Vector3 DefaultPos() const;

  /// The angle at the hand bone, in radians, between the stick (hand to first bone) and the
  /// line from the hand to `groundHitPoint` (law of cosines); the swing that plants the pole.
  static float CalculateAngle(Engine::Vector3 firstBone, Engine::Vector3 handBone, Engine::Vector3 groundHitPoint);

  /// The behaviour's state, kept apart from the object (opaque outside its source): the tweens,
  /// delays and callbacks the behaviour starts hold it and may outlast the behaviour (see End()).
  struct State;

 private:
  std::shared_ptr<State> state;
};

}  // namespace Game::Player::Behaviours
