#pragma once
#include <memory>
#include <vector>

#include "engine/core/CancellationSource.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Engine {
class Collider;
class GameObject;
}

namespace Game::Player::Controllers {

/// The stick's length and sideways place. Pickups lengthen it around its centre; walls that
/// touch it are queued and cut one per physics step, nearest to the character's pivot first:
/// the part that reaches into the wall drops off as a loose piece (DropStickPref, gone 2 s
/// later), the far end stays where it was. Only walls the stick still touches can cut: a wall
/// leaves the queue when the stick leaves it, and when it or the stick's collider is switched
/// off (such a parting reports no exit). After a cut the stick waits DelayBeforCentralize
/// seconds of real time (every cut restarts the wait), then glides back under the hands while
/// its owner allows it (not while the character hangs or vaults).
///
/// Runs inside the player controller's ticks: it runs updateAction() every frame and
/// fixedUpdateAction() every physics step. Frame thread only, except the end of the re-centring
/// wait, which runs on the delay helper's worker and only joins updateAction().
class StickController {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  /// Joins the pool's cutting to fixedUpdateAction, the re-centring to updateAction, and
  /// listens for the stick leaving walls.
  StickController(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);
  ~StickController();
  StickController(const StickController&) = delete;
  StickController& operator=(const StickController&) = delete;

  /// Queues the wall whose collider is `other`; nothing is cut yet (a wall may be queued twice).
  void CutStick(Engine::Collider& other);
  /// Lengthens the stick by scale.x, equally at both ends; OnScaleChanged is raised first.
  void UpStickScale(Engine::Vector3 scale);
  /// Stops all work of this stick (lists left, pending re-centring cancelled).
  void Dispose();
  /// Whether the stick may glide back under the hands; the owner sets it on every change of
  /// the character's state (allowed until told otherwise).
  void SetCentralizeAllowed(bool allowed) { centralizeAllowed_ = allowed; }

  /// The stick's length changed by the given amount: raised before a growth, after a cut.
  Engine::Event<float> OnScaleChanged;

  /// Run every frame by the player controller. Starts with one observer that does nothing.
  Engine::Event<>& updateAction() { return *updateAction_; }
  /// Run every physics step by the player controller. Starts with one observer that does nothing.
  Engine::Event<>& fixedUpdateAction() { return fixedUpdateAction_; }

  /// Walls waiting to cut (tests).
  std::size_t PooledWalls() const { return otherCollidersPool.size(); }

 private:
  void Initialize();
  /// The stick stopped touching `wall`: every queued entry of it goes.
  void ForgetWall(Engine::Collider& wall);
  /// Drops queued walls the stick cannot be touching now: gone or switched off, or all of them
  /// while the stick's own collider is off.
  void DropWallsOutOfTouch();
  void TryPerformOtherPoolCollider();
  /// Index in the pool of the wall nearest to the pivot along x (the earliest among equals).
  std::size_t GetNearFromPoolCollider(float pivotX) const;
  void SplitCubeX(float pointDelta, float direction, float dropZPos);
  /// Returns the piece made (null when the settings name none).
  Engine::GameObject* SpawnDropCube(float fallingCubePos, float fallingCubeSize, float dropZPos);
  /// The re-centring wait ran out: join MoveToCenter once more (worker thread).
  static void SetupCentalize(const std::weak_ptr<Engine::Event<>>& list, StickController* self);
  void MoveToCenter();

  Engine::Handle<Views::PlayerView> playerView;
  Settings::PlayerSettings& playerSettings;
  std::vector<Engine::Handle<Engine::Collider>> otherCollidersPool;
  // Shared with the delay helper's worker, which may append to it after this controller died:
  // it then appends to a list nobody runs any more.
  std::shared_ptr<Engine::Event<>> updateAction_;
  Engine::Event<> fixedUpdateAction_;
  std::unique_ptr<Engine::CancellationSource> delayCentralizingCTS;
  Engine::Handle<Engine::Collider> stickCollider_;  // leaving a wall takes it out of the pool
  bool centralizeAllowed_ = true;
};

}  // namespace Game::Player::Controllers
