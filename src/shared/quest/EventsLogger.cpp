/*
 * Turns one reported game event into progress on achievements and daily tasks. It looks up the
 * matching tasks in both configurations and passes each to the counter of its kind, achievements
 * first.
 */
#include "shared/quest/EventsLogger.h"

#include <vector>

#include "shared/quest/AchievementProgressCounter.h"
#include "shared/quest/AchievementsConfig.h"
#include "shared/quest/DailyQuestProgressCounter.h"
#include "shared/quest/DailyQuestsConfig.h"

namespace QuorlinCommon::Quest {

EventsLogger::EventsLogger(std::shared_ptr<DailyQuestProgressCounter> dailyCounter,
                           std::shared_ptr<AchievementProgressCounter> achievementCounter,
                           AchievementsConfig& achievementsConfig, DailyQuestsConfig& dailyQuestsConfig)
    : _dailyCounter(std::move(dailyCounter)),
      _achievementCounter(std::move(achievementCounter)),
      _achievementsConfig(achievementsConfig),
      _dailyQuestsConfig(dailyQuestsConfig) {}

void EventsLogger::LogEvent(EventType eventType) { LogEventWithValue(eventType, 1); }

// Adds the value to the one achievement the lookup gives for this type, but to every configured
// daily task with that trigger. Tasks outside the current set are passed on too, since the
// configuration doesn't know which were drawn.
void EventsLogger::LogEventWithValue(EventType eventType, std::int32_t value) {
  _achievementCounter->IncrementValue(_achievementsConfig.GetAchievementByType(eventType), value);
  std::vector<const TaskData*> tasks;
  if (_dailyQuestsConfig.TryGetTasksByEventType(tasks, eventType))
    for (const TaskData* task : tasks) _dailyCounter->IncrementValue(*task, value);
}

// The parameter only filters and is never the amount: reporting parameter 7 adds 1, not 7, to each
// task whose trigger has it. Unlike the value form, this goes through all achievements of the
// type.
void EventsLogger::LogEventWithParameter(EventType eventType, std::int32_t parameter) {
  for (const TaskData* achievement : _achievementsConfig.GetAchievementsByType(eventType))
    if (achievement->TriggerData.HasParameter(parameter)) _achievementCounter->IncrementValue(*achievement, 1);
  std::vector<const TaskData*> tasks;
  if (_dailyQuestsConfig.TryGetTasksByEventType(tasks, eventType))
    for (const TaskData* task : tasks)
      if (task->TriggerData.HasParameter(parameter)) _dailyCounter->IncrementValue(*task, 1);
}

}  // namespace QuorlinCommon::Quest
