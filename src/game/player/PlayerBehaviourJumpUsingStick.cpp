#include "game/player/PlayerBehaviourJumpUsingStick.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTimeline.h"
#include "shared/common/Extentions.h"
#include "shared/common/VibrationDecorator.h"
#include "game/player/GroundChecker.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerAnimatorConst.h"
#include "game/player/StickView.h"
#include "game/player/camera/CameraFollower.h"
#include "game/track/GroundLayer.h"

namespace Game::Player::Behaviours {

using Enums::PlayerAnimatorConst;

namespace {

constexpr float kPlantSeconds = 0.17f;      // the swing that plants the pole
constexpr float kGroundRayLength = 2.0f;    // from the pole's far end straight down
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

struct PlayerBehaviourJumpUsingStick::State {
  State(Views::PlayerView& view, Settings::PlayerSettings& settings, Player::CameraFollower& camera)
      : playerView(view), playerSettings(settings), cameraFollower(camera) {}

  Engine::Handle<Views::PlayerView> playerView;
  Settings::PlayerSettings& playerSettings;
  Engine::Handle<Player::CameraFollower> cameraFollower;
  bool canJump = false;            // a press starts a vault
  bool isRun = false;              // the physics step drives the body forward
  bool isRotate = false;           // the vault rotation runs every frame
  bool ignoreGroundCheck = false;  // the first 0.3 s of a vault
  bool jumpInterrupt = false;      // the behaviour has ended
  float lerpFrames = 30.0f;
  float timer = 0.0f;    // seconds since the vault rotation began
  float prevAng = 0.0f;  // vault angle of the previous frame, degrees
  float playerOffsetX = 0.15f;
  float playerOffsetY = 0.2f;
  Engine::Vector3 defaultPos;
  Engine::Vector3 defaultRot;
  Engine::Handle<GroundChecker> groundChecker;  // joined while running in the stretch
  Engine::EventId groundId = 0;
  Engine::Handle<PlayerAnimationHandler> animationHandler;  // joined while landing
  Engine::EventId endAnimationId = 0;

  Views::PlayerView* View() const { return playerView.Get(); }
  Views::StickView* Stick() const {
    Views::PlayerView* view = View();
    return view && view->HasStickView() ? &view->StickView() : nullptr;
  }
  void Trigger(PlayerAnimatorConst name) const {
    if (Views::PlayerView* view = View()) view->Animator().SetTrigger(Enums::ParameterName(name));
  }
};

// The steps of the stretch work on the shared state, so that tweens and delays started by the
// behaviour find it even after the behaviour object was dropped.
namespace {
namespace JumpSteps {

using StatePtr = std::shared_ptr<PlayerBehaviourJumpUsingStick::State>;

void EndJump(const StatePtr& s);
void StartJump(const StatePtr& s);

void UnsubscribeEndAnimation(PlayerBehaviourJumpUsingStick::State& s) {
  if (PlayerAnimationHandler* handler = s.animationHandler.Get()) handler->OnJumpStickEndAnimation.Leave(s.endAnimationId);
  s.animationHandler.Reset();
  s.endAnimationId = 0;
}

void SubscribeEndAnimation(const StatePtr& s) {
  UnsubscribeEndAnimation(*s);  // landing twice still ends once
  Views::PlayerView* view = s->View();
  if (!view) return;
  std::weak_ptr<PlayerBehaviourJumpUsingStick::State> weak = s;
  s->animationHandler = &view->PlayerAnimationHandler();
  s->endAnimationId = s->animationHandler->OnJumpStickEndAnimation.Join([weak] {
    if (StatePtr state = weak.lock()) EndJump(state);
  });
}

void LeaveGroundChecker(PlayerBehaviourJumpUsingStick::State& s) {
  if (GroundChecker* checker = s.groundChecker.Get()) checker->OnGroundChanged.Leave(s.groundId);
  s.groundChecker.Reset();
  s.groundId = 0;
}

void OnGroundChanged(const StatePtr& s, bool flag) {
  if (!flag || s->isRun || s->ignoreGroundCheck) return;
  SubscribeEndAnimation(s);
  s->Trigger(PlayerAnimatorConst::OutJumpWithStick);
  s->isRotate = false;  // the rotation stops where it is
}

void JoinGroundChecker(const StatePtr& s) {
  Views::PlayerView* view = s->View();
  if (!view) return;
  LeaveGroundChecker(*s);
  std::weak_ptr<PlayerBehaviourJumpUsingStick::State> weak = s;
  s->groundChecker = &view->GroundChecker();
  s->groundId = s->groundChecker->OnGroundChanged.Join([weak](bool flag) {
    if (StatePtr state = weak.lock()) OnGroundChanged(state, flag);
  });
}

// 0.1 s after the character stands at x = 0: the pole comes up and the run begins.
void RaisePole(const StatePtr& s) {
  Views::StickView* stick = s->Stick();
  s->isRotate = false;
  s->canJump = false;
  s->isRun = true;
  if (!stick) return;
  stick->Collider().SetEnabled(true);
  Engine::TweenTimeline& tweens = Engine::TweenTimeline::Current();
  tweens.LocalRotate(stick->transform(), s->defaultRot, 0.5f);
  tweens.LocalMove(stick->transform(), s->defaultPos, 0.5f).OnComplete([s] {
    s->canJump = true;
    Views::PlayerView* view = s->View();
    Views::StickView* pole = s->Stick();
    if (view && pole && !s->jumpInterrupt) pole->transform().SetParent(&view->RightPalm(), true);
  });
  // A stretch already left neither listens to the ground nor plays its run.
  if (s->jumpInterrupt) return;
  JoinGroundChecker(s);
  s->Trigger(PlayerAnimatorConst::RunWithStick);
}

void OnMovedToCentre(const StatePtr& s) {
  Views::PlayerView* view = s->View();
  if (!view) return;
  Engine::Rigidbody& body = view->PlayerRb();
  body.SetConstraints(body.constraints() | Engine::RigidbodyConstraints::FreezePositionX);
  body.SetKinematic(false);
  Engine::TweenTimeline::Current().DelayedCall(0.1f, [s] { RaisePole(s); }).SetTarget(view->gameObject());
}

void TryJump(const StatePtr& s) {
  Views::PlayerView* view = s->View();
  Views::StickView* stick = s->Stick();
  if (!view || !stick) return;
  Engine::RaycastHit hit;
  const Engine::Vector3 farEnd = stick->FirstBoneTransform().position();
  if (!Engine::Physics::Raycast(farEnd, Engine::Vector3::down, hit, kGroundRayLength, Engine::LayerMask(Game::Level::kGroundLayerMask)))
    return;  // nothing under the pole: the press is lost
  if (!view->GroundChecker().IsGround()) return;
  s->canJump = false;
  // Swing the pole down about the hand until its far end is on the ground point.
  Engine::Transform& hand = stick->HandBoneTransform();
  const float angle =
      PlayerBehaviourJumpUsingStick::CalculateAngle(farEnd, hand.position(), hit.point) * kDegreesPerRadian;
  stick->RotateAround(angle, kPlantSeconds, hand, nullptr, [s] { StartJump(s); }, 0.0f, 0.0f);
}

// The pole is planted: the character leaves the ground on it.
void StartJump(const StatePtr& s) {
  if (s->jumpInterrupt) return;
  Views::PlayerView* view = s->View();
  Views::StickView* stick = s->Stick();
  if (!view || !stick) return;
  if (Player::CameraFollower* camera = s->cameraFollower.Get()) camera->SetIgnoreYPos(true, true);
  ::Common::VibrationDecorator::Haptic(Engine::HapticTypes::MediumImpact);
  s->timer = 0.0f;
  s->prevAng = 0.0f;
  s->ignoreGroundCheck = true;
  Engine::TweenTimeline::Current()
      .DelayedCall(0.3f, [s] { s->ignoreGroundCheck = false; })
      .SetTarget(view->gameObject());
  s->isRun = false;
  stick->Collider().SetEnabled(false);
  stick->transform().SetParent(nullptr, true);  // the pole stays planted where it is
  Engine::Rigidbody& body = view->PlayerRb();
  body.SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
  body.SetKinematic(true);
  stick->Shake();
  s->Trigger(PlayerAnimatorConst::JumpWithStick);
  s->isRotate = true;
}

// The pole turns about its planted end by the curve; the body rides at the hand bone.
void RotateStick(const StatePtr& s) {
  Views::PlayerView* view = s->View();
  Views::StickView* stick = s->Stick();
  if (!view || !stick) return;
  s->timer += Engine::Time::deltaTime();
  const float angle = s->playerSettings.StickJumpCurve.Evaluate(s->timer / s->playerSettings.JumpDuration) * 270.0f;
  stick->RotateAround(angle - s->prevAng, stick->FirstBoneTransform(), &view->PlayerRb().transform(), s->playerOffsetX,
                      s->playerOffsetY);
  s->prevAng = angle;
}

// The landing animation has ended: run on with the pole up again.
void EndJump(const StatePtr& s) {
  s->canJump = false;
  s->isRun = true;
  if (Player::CameraFollower* camera = s->cameraFollower.Get()) camera->SetIgnoreYPos(false, true);
  Views::PlayerView* view = s->View();
  Views::StickView* stick = s->Stick();
  if (view) {
    Engine::Rigidbody& body = view->PlayerRb();
    body.SetKinematic(false);
    body.SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    if (stick) stick->transform().SetParent(&view->HandTransform(), true);
    body.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  }
  if (view && stick) {
    Engine::Transform& pole = stick->transform();
    const Engine::Vector3 e = ::Common::Extentions::NormalizeAngles(pole.eulerAngles());
    pole.SetEulerAngles(Engine::Vector3(e.x + 180.0f, e.y, e.z));
    Engine::TweenTimeline& tweens = Engine::TweenTimeline::Current();
    const Engine::Vector3 rot(s->defaultRot.x - 360.0f, s->defaultRot.y, s->defaultRot.z);
    Engine::Sequence back = tweens.CreateSequence();
    back.Append(tweens.LocalMove(pole, s->defaultPos, 0.2f))
        .Append(tweens.LocalRotate(pole, rot, 0.2f))
        .AppendCallback([s] {
          s->canJump = true;
          Views::PlayerView* v = s->View();
          Views::StickView* p = s->Stick();
          if (!v || !p) return;
          p->Collider().SetEnabled(true);
          p->transform().SetParent(&v->RightPalm(), true);
        });
    back.SetTarget(view->gameObject());
  }
  UnsubscribeEndAnimation(*s);
}

}  // namespace JumpSteps
}  // namespace

PlayerBehaviourJumpUsingStick::PlayerBehaviourJumpUsingStick(Views::PlayerView& playerView,
                                                             Settings::PlayerSettings& playerSettings,
                                                             Player::CameraFollower& cameraFollower)
    : state(std::make_shared<State>(playerView, playerSettings, cameraFollower)) {}

PlayerBehaviourJumpUsingStick::~PlayerBehaviourJumpUsingStick() {
  JumpSteps::UnsubscribeEndAnimation(*state);
  JumpSteps::LeaveGroundChecker(*state);
}

// Taking up the pole: the character goes to x = 0, then raises the pole and runs.
void PlayerBehaviourJumpUsingStick::Start() {
  State& s = *state;
  Views::PlayerView* view = s.View();
  Views::StickView* stick = s.Stick();
  if (!view || !stick) return;
  if (Player::CameraFollower* camera = s.cameraFollower.Get()) camera->SetJumpUsingStickState();
  const float d = Engine::Vector3::Distance(stick->HandBoneTransform().position(), stick->LastBoneTransform().position());
  s.defaultPos = Engine::Vector3(s.playerOffsetX, s.playerOffsetY, 0.4f * d);
  s.defaultRot = ::Common::Extentions::NormalizeAngles(Engine::Vector3(-90.0f, 90.0f, 0.0f));
  Engine::Rigidbody& body = view->PlayerRb();
  const Engine::Vector3 v = body.velocity();
  body.SetVelocity(Engine::Vector3(0.0f, v.y, v.z));
  body.SetKinematic(true);
  stick->Collider().SetEnabled(false);
  std::shared_ptr<State> shared = state;
  Engine::TweenTimeline::Current().MoveX(body.transform(), 0.0f, 0.0f).OnComplete([shared] {
    JumpSteps::OnMovedToCentre(shared);
  });
}

void PlayerBehaviourJumpUsingStick::End() {
  State& s = *state;
  JumpSteps::UnsubscribeEndAnimation(s);
  JumpSteps::LeaveGroundChecker(s);
  s.jumpInterrupt = true;
  if (Views::PlayerView* view = s.View()) {
    Engine::Rigidbody& body = view->PlayerRb();
    body.SetKinematic(false);
    body.SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    if (Views::StickView* stick = s.Stick()) stick->transform().SetParent(&view->HandTransform(), true);
  }
  if (Player::CameraFollower* camera = s.cameraFollower.Get()) {
    camera->ignoreYPos = false;  // no offset to go back to: the default state sets one
    camera->SetDefaultState();
  }
}

void PlayerBehaviourJumpUsingStick::FixedUpdate() {
  State& s = *state;
  Views::PlayerView* view = s.View();
  if (!s.isRun || !view) return;
  const float target = std::clamp(s.playerSettings.ForwardSpeed, -s.playerSettings.MaxAbsForwardVelocity,
                                  s.playerSettings.MaxAbsForwardVelocity);
  const Engine::Vector3 v = view->PlayerRbVelocity();
  view->SetPlayerRbVelocity(Engine::Vector3(0.0f, v.y, v.z + (target - v.z) / s.lerpFrames));
}

void PlayerBehaviourJumpUsingStick::Update() {
  if (!state->isRun && state->isRotate) JumpSteps::RotateStick(state);
  if (state->canJump && Engine::Input::GetMouseButtonDown(0)) JumpSteps::TryJump(state);
}

bool PlayerBehaviourJumpUsingStick::CanJump() const { return state->canJump; }
bool PlayerBehaviourJumpUsingStick::IsRun() const { return state->isRun; }
bool PlayerBehaviourJumpUsingStick::IsRotate() const { return state->isRotate; }
Engine::Vector3 PlayerBehaviourJumpUsingStick::DefaultPos() const { return state->defaultPos; }

float PlayerBehaviourJumpUsingStick::CalculateAngle(Engine::Vector3 firstBone, Engine::Vector3 handBone,
                                                    Engine::Vector3 groundHitPoint) {
  const float a = Engine::Vector3::Distance(firstBone, groundHitPoint);
  const float b = Engine::Vector3::Distance(firstBone, handBone);
  const float c = Engine::Vector3::Distance(groundHitPoint, handBone);
  // Rounding may carry the cosine a hair past ±1 when the points lie on one line.
  return std::acos(std::clamp((c * c + b * b - a * a) / (2.0f * b * c), -1.0f, 1.0f));
}

}  // namespace Game::Player::Behaviours
