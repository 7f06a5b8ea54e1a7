/*
 * Draws one notification on the banner and reports when its animation has ended. Show fills the
 * icons and texts first, then starts the animation, and the operation it returns finishes from
 * that animation's continuation.
 */
#include "shared/quest/QuestNotificationView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shared/common/SceneObjectExtensions.h"

namespace QuorlinCommon::Quest {

Engine::Async<void> QuestNotificationView::Show(NotificationType type, const TaskData& data, std::int32_t stage) {
  const bool achievement = type == NotificationType::Achievement;
  if (auto* icon = _dailyIcon.Get()) icon->SetActive(!achievement);
  if (auto* icon = _achievementIcon.Get()) icon->SetActive(achievement);
  if (auto* header = _header.Get()) header->SetText(achievement ? ACHIEVEMENT_HEADER : DAILY_HEADER);
  if (auto* description = _description.Get()) description->SetText(data.DescriptionFor(data.Target(stage)));
  Engine::Animator* animator = _animator.Get();
  // Empty icon and text references are skipped, but without an animator nothing could signal the
  // end, so the show fails.
  if (!animator) return Engine::Async<void>::Failed("The quest notification has no animator");
  Engine::AsyncSource<void> shown;
  // The continuation captures the animator's handle, not `this`; if the animator has gone by then,
  // "Empty" is skipped and the show still completes.
  SceneObjectExtensions::PlayAwaitable(*animator, "Appear").Then([shown, handle = _animator](const Engine::Async<void>& played) mutable {
    if (played.IsFailed()) return shown.Fail(played.ErrorText());
    if (Engine::Animator* still = handle.Get()) still->Play("Empty");
    shown.Complete();
  });
  return shown.operation();
}

}  // namespace QuorlinCommon::Quest
