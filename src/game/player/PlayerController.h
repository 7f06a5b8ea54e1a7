#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerBehaviourType.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"
#include "game/track/TriggerType.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace Engine::Di {
class Container;
}
namespace Game::Player {
class CameraFollower;
}
namespace Game::Player::Behaviours {
class PlayerBehaviourFactory;
}

namespace Game::Player::Controllers {

class StickController;

/// The character of one level and its state machine. It spawns the character from
/// PlayerSettings.PlayerPrefab, forwards the frame loop's ticks to the current behaviour and to
/// the stick, reacts to what the body and the stick touch (walls kill the body and cut the
/// stick, pickups grow the stick, dead zones kill, zones start and end the vault, the finish
/// ends the run), turns lost ground into hanging with a rail check one second later, and keeps
/// the camera's distance in step with the stick's length.
///
/// The run ends upward with OnComplete (finish reached) or OnFail (3 s after a deadly touch,
/// 1.5 s after a fall; each death sends its own). Death is final: once in it the state never
/// changes. Every operation that needs the character does nothing before SpawnPlayer or after
/// DestroyPlayer, and delayed calls do nothing once the character is gone or this controller
/// was dropped. Made by the level controller through the container and put on its three tick
/// lists; frame thread only.
class PlayerController final : public Engine::Di::ITickable,
                               public Engine::Di::IFixedTickable,
                               public Engine::Di::ILateTickable {
 public:
  /// The tag of rail colliders.
  static inline const std::string RAIL_TAG = "Rail";

  using Inject = Engine::Di::Deps<std::shared_ptr<Behaviours::PlayerBehaviourFactory>, Engine::Di::Container&,
                                  Settings::PlayerSettings&, Player::CameraFollower&>;
  /// Only stores its arguments. Both events start with one observer that does nothing.
  PlayerController(std::shared_ptr<Behaviours::PlayerBehaviourFactory> behaviourFactory,
                   Engine::Di::Container& container, Settings::PlayerSettings& playerSettings,
                   Player::CameraFollower& cameraFollower);
  ~PlayerController() override;
  PlayerController(const PlayerController&) = delete;
  PlayerController& operator=(const PlayerController&) = delete;

  /// Makes the character standing idle at `spawnTransform`'s world position and rotation, with
  /// its stick controller, and sets the camera on it.
  void SpawnPlayer(Engine::Transform& spawnTransform);
  /// Listens to the ground checker, both trigger receivers and the stick's length, and runs.
  void StartPlayer();
  /// Stands the character idle (the finish was reached).
  void StopPlayer();
  /// Stops the stick and destroys the stick view and the character.
  void DestroyPlayer();

  void Tick() override;
  void FixedTick() override;
  void LateTick() override;

  /// The height under which the running character is lost in a fall, as if a dead zone caught
  /// it: a level without one under a gap would otherwise let it fall forever. None at first.
  void SetFallLimit(float y) { fallLimit_ = y; }

  /// The current state; Idle until spawned.
  Enums::PlayerBehaviourType CurrentBehaviourType() const { return currentBehaviourType; }

  /// The run is lost.
  Engine::Event<> OnFail;
  /// The finish was reached.
  Engine::Event<> OnComplete;

  // Read access to the parts for tests and tools; null before SpawnPlayer and after DestroyPlayer.
  Views::PlayerView* View() const { return playerView.Get(); }
  StickController* Stick() const { return stickController.get(); }
  Behaviours::IPlayerBehaviour* Behaviour() const { return behaviour.get(); }

 private:
  void InitializePlayer();
  void ChangeBehaviour(Enums::PlayerBehaviourType type);
  std::shared_ptr<Behaviours::IPlayerBehaviour> CreateBehaviour(Enums::PlayerBehaviourType type);
  void OnGroundValueChanged(bool flag);
  void OnPlayerTriggerStart(Engine::Collider& other, Enums::TriggerType type);
  void OnStickTriggerStart(Engine::Collider& other, Enums::TriggerType type);
  void GiveObject(Engine::Collider& other);
  void StartJumpStickZone(Engine::Collider& other);
  void EndJumpStickZone();
  void Finish(Engine::Collider& other);
  void Death(Engine::Collider& other, bool jumpBehaviour);
  void FallingDeath();
  void CheckFallDeath();
  void OnStickScaleChanged(float delta);
  /// Once the run started: a fall past the fall limit is a falling death (once).
  void CheckFallLimit();
  /// Runs `action` `delay` seconds of game time from now, unless the character or this
  /// controller is gone by then.
  void Delayed(float delay, void (PlayerController::*action)());
  void RaiseFail() { OnFail.Invoke(); }
  /// Leaves the character's ground checker and trigger receivers.
  void StopListening(Views::PlayerView& view);
  bool HasLiveView() const;

  std::shared_ptr<Behaviours::PlayerBehaviourFactory> behaviourFactory;
  Settings::PlayerSettings& playerSettings;
  Engine::Di::Container& container;
  Player::CameraFollower& cameraFollower;
  std::unique_ptr<StickController> stickController;
  std::shared_ptr<Behaviours::IPlayerBehaviour> behaviour;  // shared: a tick holds it while it runs
  Engine::Handle<Views::PlayerView> playerView;
  Enums::PlayerBehaviourType currentBehaviourType = Enums::PlayerBehaviourType::Idle;
  bool initialized = false;  // InitializePlayer ran: the listeners below are joined
  std::optional<float> fallLimit_;
  bool fellPastLimit_ = false;
  // Delayed calls hold a weak copy: they run only while this controller lives.
  std::shared_ptr<PlayerController*> alive_;
  std::vector<Engine::Collider*> underStick_;  // the fall check's finds, kept from one check to the next
};

}  // namespace Game::Player::Controllers
