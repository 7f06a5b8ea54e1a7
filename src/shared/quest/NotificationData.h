#pragma once
#include <cstdint>

#include "shared/quest/NotificationType.h"
#include "shared/quest/TaskData.h"

namespace QuorlinCommon::Quest {

/// One queued notification: the task (designer data, outlives the queue), its kind and stage.
struct NotificationData {
  const TaskData* Data = nullptr;
  NotificationType Type = NotificationType::Achievement;
  std::int32_t Stage = 0;
};

}  // namespace QuorlinCommon::Quest
