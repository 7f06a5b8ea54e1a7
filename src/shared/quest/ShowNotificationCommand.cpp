/*
 * Queues notifications and plays them one at a time. PlayQueue takes the front entry and is called
 * again by that entry's continuation until the queue is empty.
 */
#include "shared/quest/ShowNotificationCommand.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "shared/quest/QuestNotificationView.h"

namespace QuorlinCommon::Quest {

void ShowNotificationCommand::ShowNotification(NotificationType type, const TaskData& cfg, std::int32_t stage) {
  std::vector<std::int32_t>& shown =
      type == NotificationType::Achievement ? _showAchievementNotifications : _showDailyNotifications;
  if (std::find(shown.begin(), shown.end(), cfg.Id) != shown.end()) return;
  // The id is recorded when queued, not when shown, so a failed show is not repeated.
  shown.push_back(cfg.Id);
  _notificationQueue.push_back(NotificationData{&cfg, type, stage});
  // While a banner plays, its continuation will reach the new entry; starting here too would
  // overlap them.
  if (!_isPlayable) PlayQueue();
}

void ShowNotificationCommand::PlayQueue() {
  if (_notificationQueue.empty()) {
    _isPlayable = false;
    return;
  }
  _isPlayable = true;
  NotificationData next = _notificationQueue.front();
  _notificationQueue.pop_front();
  // The continuation watches `_alive` weakly and tests it before touching `this`.
  _questNotificationView.Get().Show(next.Type, *next.Data, next.Stage)
      .Then([alive = std::weak_ptr<bool>(_alive), this, id = next.Data->Id](const Engine::Async<void>& shown) {
        if (alive.expired()) return;  // the module ended while the banner played
        // A failed show must not hold up the notifications behind it.
        if (shown.IsFailed()) Engine::Log::Error("quest", "Notification of task " + std::to_string(id) + " failed: " + shown.ErrorText());
        PlayQueue();
      });
}

}  // namespace QuorlinCommon::Quest
