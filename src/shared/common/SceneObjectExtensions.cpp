/*
 * Small scene helpers with no state of their own: each works on the objects passed in.
 * PlayAwaitable turns a clip's length into a delayed completion, while the others adjust or read
 * transforms, where the order of steps matters.
 */
#include "shared/common/SceneObjectExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/core/DelayTask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace QuorlinCommon {

Engine::Async<void> SceneObjectExtensions::PlayAwaitable(Engine::Animator& animator, const std::string& clipName) {
  animator.Play(clipName);
  // The lookup follows Play, so a missing clip fails the returned operation after the play request
  // was already made.
  const Engine::AnimationClipDef* clip = animator.FindClip(clipName);
  if (!clip)
    return Engine::Async<void>::Failed("Not found clip : " + clipName + " in animator : " + animator.gameObject().name());

  // The wait is whole milliseconds of real time, as the animation's length scaled by the speed.
  const auto milliseconds = static_cast<long long>(static_cast<double>(clip->length) * animator.speed() * 1000.0);
  Engine::AsyncSource<void> done;
  // A product below one millisecond truncates to 0, as 0.0005 s at speed 1 does, and completes
  // before the caller gets the operation.
  if (milliseconds <= 0) {
    done.Complete();
  } else {
    // The callback holds its own copy of the source because the local one is gone when the delay
    // ends.
    Engine::DelayTask(static_cast<float>(milliseconds) / 1000.0f, [done]() mutable { done.Complete(); });
  }
  return done.operation();
}

void SceneObjectExtensions::SetActive(Engine::Transform& transform, bool active) {
  transform.gameObject().SetActive(active);
}

void SceneObjectExtensions::SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform& parent) {
  transform.SetParent(&parent, true);
  // Local values are relative to the parent, so they are reset after SetParent; resetting first
  // would let the kept world placement overwrite them.
  transform.SetLocalRotation(Engine::Quaternion::identity);
  transform.SetLocalPosition(Engine::Vector3::zero);
  transform.SetLocalScale(Engine::Vector3::one);
}

Engine::Vector2 SceneObjectExtensions::FitIntoView(Engine::Ui::ScrollRect& instance, Engine::Ui::RectTransform& child) {
  Engine::Runtime::Current().Module<Engine::Ui::UiSystem>().UpdateLayout();
  const Engine::Vector3 viewport = instance.viewport().transform().localPosition();
  const Engine::Vector3 row = child.transform().localPosition();
  // With the viewport at (0, -10) and the child at (0, -200), the result is (0, 210).
  return Engine::Vector2(-(viewport.x + row.x), -(viewport.y + row.y));
}

}  // namespace QuorlinCommon
