/*
 * Declares the event logger that feeds both progress counters from the two quest configurations.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "shared/quest/IEventsLogger.h"

namespace QuorlinCommon::Quest {

// Forward declarations are enough here because the class holds these types only through shared
// pointers and references.
class AchievementProgressCounter;
class DailyQuestProgressCounter;
struct AchievementsConfig;
struct DailyQuestsConfig;

// Keeps no progress itself; each call is resolved against the configurations and handed to the
// counters.
class EventsLogger final : public IEventsLogger {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<DailyQuestProgressCounter>, std::shared_ptr<AchievementProgressCounter>,
                                  AchievementsConfig&, DailyQuestsConfig&>;
  // The parameters follow the order of the Inject list; keep the two in step.
  EventsLogger(std::shared_ptr<DailyQuestProgressCounter> dailyCounter, std::shared_ptr<AchievementProgressCounter> achievementCounter,
               AchievementsConfig& achievementsConfig, DailyQuestsConfig& dailyQuestsConfig);

  void LogEvent(EventType eventType) override;
  void LogEventWithParameter(EventType eventType, std::int32_t parameter) override;
  void LogEventWithValue(EventType eventType, std::int32_t value) override;

 private:
  // The counters are shared, so they live at least as long as the logger.
  std::shared_ptr<DailyQuestProgressCounter> _dailyCounter;
  std::shared_ptr<AchievementProgressCounter> _achievementCounter;
  // The configurations are only referenced and must outlive the logger.
  AchievementsConfig& _achievementsConfig;
  DailyQuestsConfig& _dailyQuestsConfig;
};

}  // namespace QuorlinCommon::Quest
