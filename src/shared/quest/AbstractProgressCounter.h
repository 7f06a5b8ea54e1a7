#pragma once
#include "shared/quest/TaskData.h"

namespace QuorlinCommon::Quest {

class ShowNotificationCommand;

/// Counts events into a task's progress and asks for a notification when the progress crosses
/// the target from below.
class AbstractProgressCounter {
 public:
  explicit AbstractProgressCounter(ShowNotificationCommand& notificationCommand) : _notificationCommand(notificationCommand) {}
  virtual ~AbstractProgressCounter() = default;

  /// Sets (trigger with Rewrite) or adds `value` to the task's progress.
  virtual void IncrementValue(const TaskData& cfg, int value) = 0;
  /// One more.
  void UpdateValue(const TaskData& cfg) { IncrementValue(cfg, 1); }
  void UpdateOnValue(const TaskData& cfg, int value) { IncrementValue(cfg, value); }

 protected:
  ShowNotificationCommand& _notificationCommand;
};

}  // namespace QuorlinCommon::Quest
