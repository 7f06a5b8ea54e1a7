/*
 * Applies an event's value to the saved entry, then compares the progress before and after with
 * the current stage's target.
 */
#include "shared/quest/AchievementProgressCounter.h"

#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/ShowNotificationCommand.h"

namespace QuorlinCommon::Quest {

void AchievementProgressCounter::IncrementValue(const TaskData& cfg, int value) {
  AchievementData* entry = nullptr;
  if (!_achievementDataProvider.TryGetAchievement(cfg.Id, entry)) entry = &_achievementDataProvider.AddAchievement(cfg.Id, {});
  const std::int32_t target = cfg.Target(entry->Stage);
  const std::int32_t old = entry->Value;
  entry->Value = cfg.TriggerData.Rewrite ? value : old + value;
  // With a target of 10, going from 8 to 11 notifies, but 11 to 12 does not. A rewrite that drops
  // below the target lets the next crossing notify again.
  if (old < target && entry->Value >= target)
    _notificationCommand.ShowNotification(NotificationType::Achievement, cfg, entry->Stage);
}

}  // namespace QuorlinCommon::Quest
