#include "shared/quest/ShowNotificationCommand.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "shared/quest/QuestNotificationView.h"

namespace QuorlinCommon::Quest {

void ShowNotificationCommand::ShowNotification(NotificationType type, const TaskData& cfg, std::int32_t stage) {
  std::vector<std::int32_t>& shown =
      type == NotificationType::Achievement ? _showAchievementNotifications : _showDailyNotifications;
  if (std::find(shown.begin(), shown.end(), cfg.Id) != shown.end()) return;
  shown.push_back(cfg.Id);
  _notificationQueue.push_back(NotificationData{&cfg, type, stage});
  if (!_isPlayable) PlayQueue();
}

Engine::Async<void> ShowNotificationCommand::PlayQueue() {
  _isPlayable = true;
  while (!_notificationQueue.empty()) {
    NotificationData next = _notificationQueue.front();
    _notificationQueue.pop_front();
    std::string failure;
    try {
      co_await _questNotificationView.Show(next.Type, *next.Data, next.Stage);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // A failed show must not hold up the notifications behind it.
    if (!failure.empty()) Engine::Log::Error("quest", "Notification of task " + std::to_string(next.Data->Id) + " failed: " + failure);
  }
  _isPlayable = false;
}

}  // namespace QuorlinCommon::Quest
