#pragma once
#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "shared/quest/AchievementsData.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::Quest {

/// Reads and adds entries of the saved achievements record.
class AchievementDataProvider {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<SaveSystem::DataContainer>>;
  explicit AchievementDataProvider(std::shared_ptr<SaveSystem::DataContainer> dataContainer)
      : _dataContainer(std::move(dataContainer)) {}

  AchievementsData& Data() const { return _dataContainer->GetData<AchievementsData>(); }

  /// The entry for the id (valid until an entry is added); false when it has none.
  bool TryGetAchievement(std::int32_t achievementId, AchievementData*& data) const;
  /// Adds the entry; raises "Achievement : <id> already exist" when the id has one.
  AchievementData& AddAchievement(std::int32_t achievementId, AchievementData data) const;

 private:
  std::shared_ptr<SaveSystem::DataContainer> _dataContainer;
};

}  // namespace QuorlinCommon::Quest
