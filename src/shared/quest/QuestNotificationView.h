#pragma once
#include <cstdint>

#include "engine/core/Async.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shared/quest/NotificationType.h"
#include "shared/quest/TaskData.h"
#include "engine/ui/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/anim/Animator.h"

namespace QuorlinCommon::Quest {

/// The pop-up "ACHIEVEMENT UNLOCKED" / "MISSION UNLOCKED" banner. Its animator holds the states
/// "Appear" (in, hold, out) and "Empty" (hidden).
class QuestNotificationView final : public Engine::Component {
 public:
  static constexpr const char* ACHIEVEMENT_HEADER = "ACHIEVEMENT UNLOCKED";
  static constexpr const char* DAILY_HEADER = "MISSION UNLOCKED";

  /// Fills the banner for the task's `stage` (clamped), plays "Appear" to its end, then
  /// switches to "Empty". Fails with the animator's error when a state is missing.
  Engine::Async<void> Show(NotificationType type, const TaskData& data, std::int32_t stage);

  /// Designer fields.
  static void Describe(Engine::Fields<QuestNotificationView>& f) {
    f.Field("_description", &QuestNotificationView::_description)
        .Field("_animator", &QuestNotificationView::_animator)
        .Field("_header", &QuestNotificationView::_header)
        .Field("_dailyIcon", &QuestNotificationView::_dailyIcon)
        .Field("_achievementIcon", &QuestNotificationView::_achievementIcon);
  }

  Engine::Handle<Engine::Ui::Text> _description;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<Engine::Ui::Text> _header;
  Engine::Handle<Engine::GameObject> _dailyIcon;
  Engine::Handle<Engine::GameObject> _achievementIcon;
};

}  // namespace QuorlinCommon::Quest
