#pragma once
#include <cstdint>
#include <string>

#include "shared/quest/RewardData.h"

namespace QuorlinCommon::Quest {

/// What a daily row draws: one task of the current set with its progress.
struct QuestItemData {
  std::string Name;
  /// The description with the target in place of "{0}".
  std::string Description;
  RewardData Reward;
  std::int32_t Progress = 0;
  std::int32_t Target = 0;
  /// The reward has been claimed.
  bool IsGettingReward = false;
  std::int32_t QuestId = 0;
};

}  // namespace QuorlinCommon::Quest
