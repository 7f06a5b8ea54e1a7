#include "game/player/camera/CameraFollower.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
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
      .Field("offsetTransform", &CameraFollower::offsetTransform);
}

void CameraFollower::Awake() {
  // The designer's offset is the running offset the rig returns to.
  defaultOffset = offset;
  targetOffset = offset;
}

void CameraFollower::LateUpdate() {
  // After the frame's moves (the character is moved by physics in the fixed steps), so the
  // camera never lags a frame behind.
  Engine::Transform* followed = target.Get();
  if (!canMove || !followed) return;
  transform().SetPosition(followed->position());
  const float t = std::min(1.0f, smothnessOffset * Engine::Time::deltaTime());
  const Engine::Vector3 o = offset + (targetOffset - offset) * t;
  if (ignoreYPos)
    UpdateOffsetWorld(o, yWorld);
  else
    UpdateOffsetLocal(o);
}

void CameraFollower::StartFollow(Engine::Transform& followed) {
  Holder().SetLocalPosition(offset);
  canMove = true;
  target = &followed;
}

void CameraFollower::StopFollow() {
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
  offset = value;
  Holder().SetLocalPosition(value);
  bufferedOffset = value;
}

void CameraFollower::UpdateOffsetWorld(Engine::Vector3 localOffset, float worldY) {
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

}  // namespace Game::Player
