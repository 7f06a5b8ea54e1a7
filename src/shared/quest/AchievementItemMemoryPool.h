#pragma once
#include "engine/di/ComponentMemoryPool.h"
#include "shared/quest/AchievementItem.h"

namespace QuorlinCommon::Quest {

/// Achievement rows, spawned with the entry and the achievement to draw.
class AchievementItemMemoryPool final : public Engine::Di::ComponentMemoryPool<AchievementData, const TaskData*, AchievementItem> {
 protected:
  void Reinitialize(AchievementData data, const TaskData* cfg, AchievementItem& item) override { item.Draw(data, *cfg); }
};

}  // namespace QuorlinCommon::Quest
