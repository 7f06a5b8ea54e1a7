#pragma once
#include <cstdint>
#include <tuple>

#include "shared/save/SaveNames.h"

namespace QuorlinCommon::Quest {

/// Saved progress of one daily task.
struct QuestData {
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.Quest.Scripts.Data.QuestData", SaveSystem::SHARED_MODULE};

  std::int32_t Progress = 0;
  /// The reward has been claimed.
  bool GettingReward = false;

  static auto Fields() {
    return std::tuple{SaveSystem::Field("Progress", &QuestData::Progress),
                      SaveSystem::Field("GettingReward", &QuestData::GettingReward)};
  }
  friend bool operator==(const QuestData&, const QuestData&) = default;
};

}  // namespace QuorlinCommon::Quest
