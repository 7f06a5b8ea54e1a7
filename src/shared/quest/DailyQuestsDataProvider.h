#pragma once
#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "shared/quest/DailyQuestData.h"
#include "shared/quest/DailyQuestsConfig.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::Quest {

/// Reads and marks the saved daily record (fetched from the save container on every call).
class DailyQuestsDataProvider {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<SaveSystem::DataContainer>, DailyQuestsConfig&>;
  DailyQuestsDataProvider(std::shared_ptr<SaveSystem::DataContainer> dataContainer, DailyQuestsConfig& config)
      : _dataContainer(std::move(dataContainer)), _config(config) {}

  DailyQuestData& Data() const { return _dataContainer->GetData<DailyQuestData>(); }

  /// The current set's entry for `questId` (valid until the set changes); false when the task
  /// is not in the current set.
  bool TryGetDailyQuest(std::int32_t questId, QuestData*& questData) const;
  /// Marks the task's reward claimed: false when it is not in the current set or was claimed
  /// already. Progress is not looked at (the window offers the claim only when complete).
  bool TryGetReward(std::int32_t questId) const;
  /// Marks the set's extra reward claimed and moves to the next extra reward, wrapping round:
  /// false when it was claimed already.
  bool TryGetExtraReward() const;

 private:
  std::shared_ptr<SaveSystem::DataContainer> _dataContainer;
  DailyQuestsConfig& _config;
};

}  // namespace QuorlinCommon::Quest
