/*
 * Runs one character through its states. Ground, trigger and stick events arrive as callbacks, and
 * those that alter the state go through ChangeBehaviour, which ends the old behaviour object and
 * starts a new one; the three ticks then drive whichever behaviour is current. SpawnPlayer has to
 * come first, because it fills playerView and stickController, and StartPlayer then joins the
 * callbacks. Later consequences, such as the rail check and the failure event, are scheduled
 * through Delayed, which drops them when the controller or the character is gone.
 */
#include "game/player/PlayerController.h"

#include <cmath>
#include <string>

#include "shared/common/VibrationDecorator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTimeline.h"
#include "game/player/GroundChecker.h"
#include "game/player/PlayerBehaviourFactory.h"
#include "game/player/StickController.h"
#include "game/player/StickFeedbackView.h"
#include "game/player/StickView.h"
#include "game/player/camera/CameraFollower.h"
#include "game/track/GiveObject.h"
#include "game/track/TriggerHandler.h"

namespace Game::Player::Controllers {

using Enums::PlayerBehaviourType;
using Enums::TriggerType;

PlayerController::PlayerController(std::shared_ptr<Behaviours::PlayerBehaviourFactory> behaviourFactory,
                                   Engine::Di::Container& container, Settings::PlayerSettings& playerSettings,
                                   Player::CameraFollower& cameraFollower)
    : behaviourFactory(std::move(behaviourFactory)),
      playerSettings(playerSettings),
      container(container),
      cameraFollower(cameraFollower),
      alive_(std::make_shared<PlayerController*>(this)) {
  OnFail.Join([] {});
  OnComplete.Join([] {});
  underStick_.reserve(16);  // the fall check then allocates nothing mid-level
}

// A controller dropped with its character still standing must not be called back by it.
PlayerController::~PlayerController() {
  if (Views::PlayerView* view = playerView.Get()) StopListening(*view);
  if (stickController) stickController->Dispose();
}

// Tests the handles directly instead of calling GroundChecker() and its siblings, which throw on
// an empty part. This also runs from the destructor, where an escaping exception would end the
// program.
void PlayerController::StopListening(Views::PlayerView& view) {
  if (view.groundChecker) view.groundChecker->OnGroundChanged.LeaveAll(this);
  if (view.pTriggerHandler) view.pTriggerHandler->OnOtherTriggered.LeaveAll(this);
  if (view.sTriggerHandler) view.sTriggerHandler->OnOtherTriggered.LeaveAll(this);
}

// Two tests are needed: the handle may be empty, or it may still resolve while its object is
// already marked destroyed.
bool PlayerController::HasLiveView() const {
  const Views::PlayerView* view = playerView.Get();
  return view && !view->gameObject().isDestroyed();
}

void PlayerController::Tick() {
  if (auto current = behaviour) current->Update();  // a copy: a state change may drop it meanwhile
  if (stickController) stickController->updateAction().Invoke();
}

void PlayerController::FixedTick() {
  if (auto current = behaviour) current->FixedUpdate();
  if (stickController) stickController->fixedUpdateAction().Invoke();
  CheckFallLimit();
}

// The comparison is strict: with a limit of -20, a height of -20 still passes and -20.5 is a fall.
// The flag is set before FallingDeath, so the warning and the death happen once even if the body
// keeps sinking.
void PlayerController::CheckFallLimit() {
  if (!fallLimit_ || !initialized || fellPastLimit_ || !HasLiveView()) return;
  // Already dying: its loss is on its way.
  if (currentBehaviourType == PlayerBehaviourType::Death || currentBehaviourType == PlayerBehaviourType::FalingDeath)
    return;
  const float y = playerView->transform().position().y;
  if (y >= *fallLimit_) return;
  fellPastLimit_ = true;
  Engine::Log::Warning("player", "The runner fell below the level's lowest floor (y = " + std::to_string(y) +
                                     ") with nothing to catch it: the run is lost as a fall");
  FallingDeath();
}

void PlayerController::LateTick() {
  if (auto current = behaviour) current->LateUpdate();
}

// Dereferences playerView untested, so the caller must have made sure that the character is live,
// as ChangeBehaviour does. A value outside the listed states gives null, and ChangeBehaviour then
// starts nothing.
std::shared_ptr<Behaviours::IPlayerBehaviour> PlayerController::CreateBehaviour(PlayerBehaviourType type) {
  Views::PlayerView& view = *playerView;
  Behaviours::PlayerBehaviourFactory& factory = *behaviourFactory;
  switch (type) {
    case PlayerBehaviourType::Idle: return factory.CreateIdleBehaviour(view);
    case PlayerBehaviourType::Walk: return factory.CreateWalkBehaviour(view);
    case PlayerBehaviourType::Slide: return factory.CreateSlideBehaviour(view);
    case PlayerBehaviourType::JumpUsingStick: return factory.CreateJumpUsingStickBehaviour(view);
    case PlayerBehaviourType::FalingDeath: return factory.CreateFallingDeathBehaviour(view);
    case PlayerBehaviourType::Death: return factory.CreateDeathBehaviour(view);
  }
  return nullptr;
}

// Entering the state one is in is a full change: the old behaviour ends, a new one starts.
void PlayerController::ChangeBehaviour(PlayerBehaviourType type) {
  if (currentBehaviourType == PlayerBehaviourType::Death) return;  // final
  // Stored before End and Start run, so anything they trigger already sees the new state.
  currentBehaviourType = type;
  // The stick stays where it is while the character hangs from it or vaults on it.
  if (stickController)
    stickController->SetCentralizeAllowed(type != PlayerBehaviourType::Slide &&
                                          type != PlayerBehaviourType::JumpUsingStick);
  // Moving the pointer out leaves behaviour null, so without a live character the controller ends
  // up with no behaviour instead of keeping the ended one. The local keeps the old object alive
  // until its End returns.
  if (auto old = std::move(behaviour)) old->End();
  if (HasLiveView()) behaviour = CreateBehaviour(type);
  // Held by a local copy, because a state change from inside Start would otherwise destroy the
  // object whose Start is still running.
  if (auto current = behaviour) current->Start();
}

void PlayerController::SpawnPlayer(Engine::Transform& spawnTransform) {
  const Engine::TemplateDef* prefab = playerSettings.PlayerPrefab.get();
  if (!prefab) throw Engine::Error("PlayerSettings.PlayerPrefab is not set: there is no character to spawn");
  Engine::GameObject& character =
      Engine::Instantiate(*prefab, spawnTransform.position(), spawnTransform.rotation(), nullptr, &container);
  Views::PlayerView* view = character.GetComponent<Views::PlayerView>();
  if (!view) {
    // The character is already in the scene at this point, so it is removed before the throw;
    // otherwise a failed spawn would leave it standing there.
    Engine::Destroy(&character);
    throw Engine::Error("The character template \"" + playerSettings.PlayerPrefab.path() +
                        "\" has no PlayerView on its root object");
  }
  // Must be set before ChangeBehaviour, which creates no behaviour without a live view. The stick
  // controller also comes first, so that the state change can tell it whether it may centralise.
  playerView = view;
  stickController = container.Instantiate<StickController>(*view);
  // The state already reads Idle here, but no behaviour object exists yet; this call is what
  // creates it.
  ChangeBehaviour(PlayerBehaviourType::Idle);
  cameraFollower.StartFollow(view->CameraTargetTransform());
  cameraFollower.ResetTargetOffset();
}

void PlayerController::StartPlayer() {
  if (!HasLiveView()) return;
  InitializePlayer();
  ChangeBehaviour(PlayerBehaviourType::Walk);
}

// Before this nothing that the character touches or its ground checker sees reaches us.
void PlayerController::InitializePlayer() {
  if (initialized) return;  // a second start must not hear everything twice
  initialized = true;
  Views::PlayerView& view = *playerView;
  view.GroundChecker().OnGroundChanged.Join(this, &PlayerController::OnGroundValueChanged);
  view.PTriggerHandler().OnOtherTriggered.Join(this, &PlayerController::OnPlayerTriggerStart);
  view.STriggerHandler().OnOtherTriggered.Join(this, &PlayerController::OnStickTriggerStart);
  stickController->OnScaleChanged.Join(this, &PlayerController::OnStickScaleChanged);
}

void PlayerController::StopPlayer() {
  if (HasLiveView()) ChangeBehaviour(PlayerBehaviourType::Idle);
}

void PlayerController::DestroyPlayer() {
  if (stickController) {
    stickController->Dispose();
    stickController.reset();
  }
  // Dropped without a call to End, unlike in ChangeBehaviour.
  behaviour.reset();
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  // The stick on its own: after a vault it may hang elsewhere than in the hands.
  if (view->HasStickView()) Engine::Destroy(&view->StickView().gameObject());
  StopListening(*view);
  Engine::Destroy(&view->gameObject());
  playerView.Reset();
}

void PlayerController::Delayed(float delay, void (PlayerController::*action)()) {
  // The callback captures a weak pointer and never this, since the controller may be destroyed
  // before the delay is over. The pointer is tested first, because only a living controller can be
  // asked for its view. A state change does not cancel the call.
  std::weak_ptr<PlayerController*> alive = alive_;
  Engine::TweenTimeline::Current().DelayedCall(delay, [alive, action] {
    std::shared_ptr<PlayerController*> self = alive.lock();
    if (self && (*self)->HasLiveView()) ((*self)->*action)();
  });
}

void PlayerController::OnGroundValueChanged(bool flag) {
  if (currentBehaviourType == PlayerBehaviourType::JumpUsingStick) return;  // the vault watches the ground itself
  if (flag) {
    ChangeBehaviour(PlayerBehaviourType::Walk);
    return;
  }
  // The state changes at once and the verdict comes a second later. Losing the ground twice within
  // that second schedules two checks.
  ChangeBehaviour(PlayerBehaviourType::Slide);
  Delayed(1.0f, &PlayerController::CheckFallDeath);  // not cancelled by ground found meanwhile
}

// Hanging is safe only with the stick across rails on both sides.
void PlayerController::CheckFallDeath() {
  Views::PlayerView& view = *playerView;
  const float length = view.StickScale().x;
  Engine::Physics::OverlapBox(view.StickPos(), Engine::Vector3(length / 2.0f, 5.0f, 0.5f), underStick_);
  int rails = 0;
  for (const Engine::Collider* collider : underStick_)
    if (collider->CompareTag(RAIL_TAG)) ++rails;
  if (rails <= 1) FallingDeath();
}

void PlayerController::OnPlayerTriggerStart(Engine::Collider& other, TriggerType type) {
  if (!HasLiveView()) return;
  const bool vaulting = currentBehaviourType == PlayerBehaviourType::JumpUsingStick;
  switch (type) {
    case TriggerType::CoinObject: break;  // coins handle themselves
    case TriggerType::ObstacleObject: Death(other, vaulting); break;
    case TriggerType::GiveObject: GiveObject(other); break;
    case TriggerType::DeadZone:
      // Switched off here because FallingDeath, unlike Death, is not handed the collider.
      other.SetEnabled(false);
      if (vaulting) {
        Death(other, true);
      } else {
        FallingDeath();
      }
      break;
    case TriggerType::FinishZone: Finish(other); break;
    case TriggerType::StartJumpUsingStickZone: StartJumpStickZone(other); break;
    case TriggerType::FinishJumpUsingStickZone: EndJumpStickZone(); break;
    case TriggerType::RoofJumpZone:
      // An impulse changes the speed at once by force over mass: a force of 20 on a mass of 1 adds
      // 20 units per second upward. The state is not touched here; lost ground is reported through
      // OnGroundValueChanged.
      playerView->PlayerRb().AddForce(Engine::Vector3(0.0f, playerSettings.RoofJumpForce, 0.0f),
                                      Engine::ForceMode::Impulse);
      break;
  }
}

// A wall cuts the stick; a dead zone kills through it.
void PlayerController::OnStickTriggerStart(Engine::Collider& other, TriggerType type) {
  if (!HasLiveView()) return;
  if (type == TriggerType::DeadZone) {
    other.SetEnabled(false);
    // Through the stick a dead zone leads to Death even outside a vault, where the body's own
    // contact would lead to FallingDeath. The flag only chooses between shaking the stick and
    // stopping the camera.
    Death(other, currentBehaviourType == PlayerBehaviourType::JumpUsingStick);
  } else if (type == TriggerType::ObstacleObject && stickController) {
    stickController->CutStick(other);
  }
}

void PlayerController::GiveObject(Engine::Collider& other) {
  const auto* pickup = other.GetComponentInParent<Level::Objects::GiveObject>();
  if (!pickup) {
    Engine::Log::Warning("player",
                         "A pickup report came from \"" + other.gameObject().name() + "\", which has no GiveObject");
    return;
  }
  // The pickup's value is read before its object is destroyed at the end; the looks and the haptic
  // are extras that do not affect the growth.
  if (stickController) stickController->UpStickScale(Engine::Vector3(pickup->AdditiveScaleX, 1.0f, 1.0f));
  if (playerView->HasStickView())
    if (auto* looks = playerView->StickView().GetComponent<Views::StickFeedbackView>()) looks->Pulse();
  ::Common::VibrationDecorator::Haptic(Engine::HapticTypes::MediumImpact);
  Engine::Destroy(&other.gameObject());
}

void PlayerController::StartJumpStickZone(Engine::Collider& other) {
  // Switched off first, because entering the vault state a second time would end the running vault
  // and start a new one.
  other.SetEnabled(false);
  ChangeBehaviour(PlayerBehaviourType::JumpUsingStick);
}

// The end zone stays on: every entry runs this again (and restarts the walk).
void PlayerController::EndJumpStickZone() {
  Views::PlayerView& view = *playerView;
  if (view.HasStickView()) {
    Views::StickView& stick = view.StickView();
    Engine::TweenTimeline& tweens = Engine::TweenTimeline::Current();
    tweens.Rotate(stick.transform(), Engine::Vector3(-90.0f, 0.0f, 0.0f), 0.5f);
    // A handle and not a plain pointer: the stick can be destroyed during the half second, for
    // instance by DestroyPlayer, and the callback then has nothing to enable.
    Engine::Handle<Engine::Collider> collider(stick.collider);
    tweens.LocalMove(stick.transform(), Engine::Vector3::zero, 0.5f).OnComplete([collider] {
      if (collider) collider->SetEnabled(true);
    });
  }
  // The walk begins at once, while the stick is still turning and moving back. Entering it also
  // allows the stick to centralise again.
  ChangeBehaviour(PlayerBehaviourType::Walk);
}

// Leaves the state alone, so the character keeps its current behaviour until something like
// StopPlayer changes it.
void PlayerController::Finish(Engine::Collider& other) {
  other.SetEnabled(false);
  cameraFollower.StopFollow();
  OnComplete.Invoke();
}

// Whether a vault was on has to come in as an argument, because ChangeBehaviour overwrites the
// current state before the flag is used. In a vault the camera goes on following and the stick
// shakes.
void PlayerController::Death(Engine::Collider& other, bool jumpBehaviour) {
  other.SetEnabled(false);
  ChangeBehaviour(PlayerBehaviourType::Death);
  if (jumpBehaviour) {
    if (playerView->HasStickView()) playerView->StickView().Shake();
  } else {
    cameraFollower.StopFollow();  // the camera stays where it is
  }
  cameraFollower.Shake(cameraFollower.deathShake);
  ::Common::VibrationDecorator::Haptic(Engine::HapticTypes::Failure);
  Delayed(3.0f, &PlayerController::RaiseFail);
}

// Only the state change is refused after a Death. The camera, shake and haptic steps still run,
// and a further failure event is scheduled.
void PlayerController::FallingDeath() {
  ChangeBehaviour(PlayerBehaviourType::FalingDeath);  // refused once dead
  cameraFollower.StopFollow();
  // The camera no longer follows, but leans over at its height to watch the runner go down.
  if (HasLiveView()) cameraFollower.KeepInView(playerView->CameraTargetTransform());
  cameraFollower.Shake(cameraFollower.deathShake);
  ::Common::VibrationDecorator::Haptic(Engine::HapticTypes::Failure);
  Delayed(1.5f, &PlayerController::RaiseFail);
}

void PlayerController::OnStickScaleChanged(float delta) {
  if (!HasLiveView()) return;
  if (delta < 0.0f) cameraFollower.Shake(cameraFollower.cutShake);
  // With a dead scale of 12 and 0.5 offset per unit, a length of 14 and a delta of 2 add an offset
  // of 1, and a negative delta takes offset away. A length of exactly 12 or less resets the
  // offset, so small errors cannot add up there.
  if (playerView->StickScale().x > playerSettings.CameraDeadScale) {
    cameraFollower.AddOffset(playerSettings.CameraOffsetPerScaleUnit * delta);
  } else {
    cameraFollower.ResetTargetOffset();
  }
}

}  // namespace Game::Player::Controllers
