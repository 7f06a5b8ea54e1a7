#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Lazy.h"
#include "shared/quest/NotificationData.h"

namespace QuorlinCommon::Quest {

class QuestNotificationView;

/// Shows "unlocked" notifications one after another, in the order asked. A task notifies at
/// most once per kind while the application runs (the lists of notified ids live in memory).
/// A notification whose show fails is logged and the queue goes on with the next. Frame thread.
class ShowNotificationCommand {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Lazy<QuestNotificationView>>;
  explicit ShowNotificationCommand(Engine::Di::Lazy<QuestNotificationView> questNotificationView)
      : _questNotificationView(std::move(questNotificationView)) {}

  /// Queues a notification for `cfg` (at `stage`) unless the task already had one of this kind.
  void ShowNotification(NotificationType type, const TaskData& cfg, std::int32_t stage);

  /// True while the queue is being played.
  bool IsPlayable() const { return _isPlayable; }
  std::size_t Queued() const { return _notificationQueue.size(); }

 private:
  /// Shows the first queued notification, and the next once it has played; idle when none.
  void PlayQueue();

  std::deque<NotificationData> _notificationQueue;
  std::vector<std::int32_t> _showAchievementNotifications;
  std::vector<std::int32_t> _showDailyNotifications;
  Engine::Di::Lazy<QuestNotificationView> _questNotificationView;  // built for the first notification
  bool _isPlayable = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // continuations check it
};

}  // namespace QuorlinCommon::Quest
