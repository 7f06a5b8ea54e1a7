#pragma once
#include "engine/di/ComponentMemoryPool.h"
#include "shared/quest/DailyQuestItem.h"

namespace QuorlinCommon::Quest {

/// Daily rows, spawned with the item to draw.
class DailyQuestItemMemoryPool final : public Engine::Di::ComponentMemoryPool<QuestItemData, DailyQuestItem> {
 protected:
  void Reinitialize(QuestItemData item, DailyQuestItem& row) override { row.Draw(item); }
};

}  // namespace QuorlinCommon::Quest
