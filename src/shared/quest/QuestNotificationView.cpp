#include "shared/quest/QuestNotificationView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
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
  if (!animator) throw Engine::Error("The quest notification has no animator");
  co_await SceneObjectExtensions::PlayAwaitable(*animator, "Appear");
  if (Engine::Animator* still = _animator.Get()) still->Play("Empty");
}

}  // namespace QuorlinCommon::Quest
