/*
 * Writes an event's value into the saved quest and notifies when its progress crosses the target.
 */
#include "shared/quest/DailyQuestProgressCounter.h"

#include "shared/quest/DailyQuestsDataProvider.h"
#include "shared/quest/ShowNotificationCommand.h"

namespace QuorlinCommon::Quest {

void DailyQuestProgressCounter::IncrementValue(const TaskData& cfg, int value) {
  QuestData* quest = nullptr;
  if (!_dataProvider.TryGetDailyQuest(cfg.Id, quest)) return;
  const std::int32_t target = cfg.Target(0);
  const std::int32_t old = quest->Progress;
  quest->Progress = cfg.TriggerData.Rewrite ? value : old + value;
  // Testing the old value limits this to the crossing: with a target of 5, 4 to 6 notifies and 6
  // to 7 does not. A rewrite that lowers progress below the target lets it notify again.
  if (old < target && quest->Progress >= target) _notificationCommand.ShowNotification(NotificationType::DailyQuest, cfg, 0);
}

}  // namespace QuorlinCommon::Quest
