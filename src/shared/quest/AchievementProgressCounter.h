#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/AbstractProgressCounter.h"

namespace QuorlinCommon::Quest {

class AchievementDataProvider;

/// Counts events into an achievement's current stage, adding its entry on the first event. It
/// goes on counting after completion, against the last stage's target.
class AchievementProgressCounter final : public AbstractProgressCounter {
 public:
  using Inject = Engine::Di::Deps<ShowNotificationCommand&, AchievementDataProvider&>;
  AchievementProgressCounter(ShowNotificationCommand& notificationCommand, AchievementDataProvider& dataProvider)
      : AbstractProgressCounter(notificationCommand), _achievementDataProvider(dataProvider) {}

  void IncrementValue(const TaskData& cfg, int value) override;

 private:
  AchievementDataProvider& _achievementDataProvider;
};

}  // namespace QuorlinCommon::Quest
