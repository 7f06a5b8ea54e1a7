#pragma once
#include "engine/di/Deps.h"
#include "shared/quest/AbstractProgressCounter.h"

namespace QuorlinCommon::Quest {

class DailyQuestsDataProvider;

/// Counts events into the current set's tasks; a task not in the set is ignored.
class DailyQuestProgressCounter final : public AbstractProgressCounter {
 public:
  using Inject = Engine::Di::Deps<ShowNotificationCommand&, DailyQuestsDataProvider&>;
  DailyQuestProgressCounter(ShowNotificationCommand& notificationCommand, DailyQuestsDataProvider& dataProvider)
      : AbstractProgressCounter(notificationCommand), _dataProvider(dataProvider) {}

  void IncrementValue(const TaskData& cfg, int value) override;

 private:
  DailyQuestsDataProvider& _dataProvider;
};

}  // namespace QuorlinCommon::Quest
