#include "game/player/camera/CameraFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTimeline.h"

namespace Game::Player {

void CameraFollower::Describe(Engine::Fields<CameraFollower>& f) {
  f.Field("jumpOffset", &CameraFollower::jumpOffset)
      .Field("jumpAngle", &CameraFollower::jumpAngle)
      .Field("scalesOffset", &CameraFollower::scalesOffset)
      .Field("angle", &CameraFollower::angle)
      .Field("offset", &CameraFollower::offset)
      .Field("smothnessOffset", &CameraFollower::smothnessOffset)
      .Field("offsetTransform", &CameraFollower::offsetTransform)
      .Field("cutShake", &CameraFollower::cutShake)
      .Field("deathShake", &CameraFollower::deathShake)
      .Setter<float>(
          "watchSmoothness", [](CameraFollower& c, float v) { c.watchSmoothness = v; }, WatchSmoothnessFault)
      .Setter<float>(
          "watchDistance", [](CameraFollower& c, float v) { c.watchDistance = v; }, WatchDistanceFault);
}

std::string CameraFollower::WatchSmoothnessFault(float perSecond) {
  return std::isfinite(perSecond) && perSecond > 0.0f && perSecond <= 60.0f ? "" : "a rate per second above 0, at most 60";
}

std::string CameraFollower::WatchDistanceFault(float metres) {
  return std::isfinite(metres) && metres >= 0.0f && metres <= 20.0f ? "" : "metres from 0 to 20";
}

namespace {
// The looks play only where someone sees them.
bool Drawn() { return Engine::RenderSystem::Current().framesBuilt(); }
}  // namespace

void CameraFollower::Awake() {
  // The designer's offset is the running offset the rig returns to.
  defaultOffset = offset;
  targetOffset = offset;
}

void CameraFollower::LateUpdate() {
  Settle();
  // After the frame's moves (the character is moved by physics in the fixed steps), so the
  // camera never lags a frame behind.
  Engine::Transform* followed = target.Get();
  if (canMove && followed) {
    transform().SetPosition(followed->position());
    const float t = std::min(1.0f, smothnessOffset * Engine::Time::deltaTime());
    const Engine::Vector3 o = offset + (targetOffset - offset) * t;
    if (ignoreYPos)
      UpdateOffsetWorld(o, yWorld);
    else
      UpdateOffsetLocal(o);
  } else if (watched_) {
    Watch();
  }
  ApplyShake();
}

void CameraFollower::StartFollow(Engine::Transform& followed) {
  Settle();
  watched_.Reset();
  Holder().SetLocalPosition(offset);
  canMove = true;
  target = &followed;
}

void CameraFollower::StopFollow() {
  Settle();
  watched_.Reset();
  target.Reset();
  canMove = false;
  UpdateOffsetLocal(defaultOffset);
  ignoreYPos = false;
  targetOffset = bufferedOffset;
}

void CameraFollower::SetJumpUsingStickState() {
  zeroX = false;
  targetOffset = jumpOffset;
  prevOffset = Engine::Vector3(0.0f, offset.y, offset.z);
  RotateHolder(jumpAngle);
}

void CameraFollower::SetDefaultState() {
  zeroX = true;
  targetOffset = prevOffset;
  RotateHolder(angle);
}

void CameraFollower::SetScalesState() { targetOffset = scalesOffset; }

void CameraFollower::SetIgnoreYPos(bool flag, bool revertOffset) {
  Settle();
  ignoreYPos = flag;
  if (flag) {
    bufferedOffset = offset;
    yWorld = Holder().position().y;
  } else if (revertOffset) {
    targetOffset = bufferedOffset;
  }
}

void CameraFollower::AddOffset(float value) {
  // From where the holder is now, not from where it was heading.
  targetOffset = Engine::Vector3(zeroX ? 0.0f : offset.x, offset.y + value * 0.5f, offset.z - value);
}

void CameraFollower::ResetTargetOffset() {
  targetOffset = defaultOffset;
  rotationTween.Kill();
  Holder().SetEulerAngles(angle);
}

void CameraFollower::UpdateOffsetLocal(Engine::Vector3 value) {
  Settle();
  offset = value;
  Holder().SetLocalPosition(value);
  bufferedOffset = value;
}

void CameraFollower::UpdateOffsetWorld(Engine::Vector3 localOffset, float worldY) {
  Settle();
  Engine::Transform& holder = Holder();
  const Engine::Vector3 p = transform().TransformPoint(localOffset);
  holder.SetPosition(Engine::Vector3(p.x, worldY, p.z));
  offset = holder.localPosition();
}

Engine::Transform& CameraFollower::Holder() const {
  Engine::Transform* holder = offsetTransform.Get();
  if (!holder)
    throw Engine::Error("The camera rig \"" + gameObject().name() +
                        "\" has no offsetTransform: set it to the child that carries the camera");
  return *holder;
}

void CameraFollower::RotateHolder(Engine::Vector3 eulerAngles) {
  // A state change replaces the turn still running from the previous one.
  rotationTween.Kill();
  rotationTween = Engine::TweenTimeline::Current().Rotate(Holder(), eulerAngles, STATE_ROTATION_DURATION);
}

void CameraFollower::Shake(const CameraShake& shake) {
  if (shake.Amplitude <= 0.0f || shake.Duration <= 0.0f || !Drawn()) return;
  // What is left of the shake playing now, against the new one at its start.
  const float left = shake_.Duration > 0.0f ? shake_.Amplitude * (1.0f - shakeElapsed_ / shake_.Duration) : 0.0f;
  if (left > shake.Amplitude) return;
  shake_ = shake;
  shakeElapsed_ = 0.0f;
}

void CameraFollower::KeepInView(Engine::Transform& watched) {
  if (Drawn()) watched_ = &watched;
}

void CameraFollower::Settle() {
  if (shakeApplied_ == Engine::Vector3::zero) return;
  Engine::Transform& holder = Holder();
  holder.SetLocalPosition(holder.localPosition() - shakeApplied_);
  shakeApplied_ = Engine::Vector3::zero;
}

void CameraFollower::ApplyShake() {
  if (shake_.Duration <= 0.0f) return;
  shakeElapsed_ += Engine::Time::deltaTime();
  if (shakeElapsed_ >= shake_.Duration) {
    shake_ = CameraShake{};
    return;
  }
  // Two sines out of tune with each other on each axis: a jolt with no visible rhythm, dying
  // away as the square of the time left. No random numbers: the game's generator stays untouched.
  const float left = 1.0f - shakeElapsed_ / shake_.Duration;
  const float a = shake_.Amplitude * left * left;
  const float w = 6.2831853f * shake_.Frequency * shakeElapsed_;
  const Engine::Vector3 jolt(std::sin(w) * 0.7f + std::sin(w * 2.3f + 1.1f) * 0.3f,
                             std::sin(w * 1.3f + 2.0f) * 0.7f + std::sin(w * 2.9f + 0.4f) * 0.3f, 0.0f);
  shakeApplied_ = jolt * a;
  Engine::Transform& holder = Holder();
  holder.SetLocalPosition(holder.localPosition() + shakeApplied_);
}

void CameraFollower::Watch() {
  Engine::Transform& holder = Holder();
  const Engine::Vector3 seen = watched_->position();
  const float t = std::min(1.0f, watchSmoothness * Engine::Time::deltaTime());
  // Over the watched target at the height the rig stopped at: whatever it falls past (the
  // track's edge) stays below the line of sight.
  const Engine::Vector3 at = holder.position();
  const Engine::Vector3 over(seen.x, at.y, seen.z - watchDistance);
  holder.SetPosition(at + (over - at) * t);
  const Engine::Vector3 toWatched = seen - holder.position();
  if (toWatched.magnitude() < 1e-3f) return;
  rotationTween.Kill();  // the watch turns the holder now
  holder.SetRotation(Engine::Quaternion::Slerp(holder.rotation(), Engine::Quaternion::LookRotation(toWatched), t));
}

}  // namespace Game::Player
