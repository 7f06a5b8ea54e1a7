#pragma once
#include <cstdint>
#include <vector>

#include "shared/quest/QuestItemData.h"
#include "shared/quest/RewardData.h"

namespace QuorlinCommon::Quest {

/// What the daily window draws, built fresh on every request.
struct DailyQuestWindowData {
  /// When the set expires, in whole seconds since 1970-01-01 UTC.
  std::int32_t RefreshTime = 0;
  RewardData ExtraReward;
  std::vector<QuestItemData> QuestItems;
  /// Rows whose progress reached their target.
  std::int32_t CompletedQuests = 0;
  bool GettingExtraReward = false;
};

}  // namespace QuorlinCommon::Quest
