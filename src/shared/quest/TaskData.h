#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "shared/quest/ConditionData.h"
#include "shared/quest/MetaData.h"
#include "shared/quest/RewardData.h"
#include "shared/quest/TriggerData.h"

namespace QuorlinCommon::Quest {

/// One task: a daily quest (first stage only) or a staged achievement. Designer data; every
/// task has at least one condition and one reward, an achievement one reward per stage.
struct TaskData {
  /// The key of the task's saved progress (daily and achievement ids are looked up apart).
  std::int32_t Id = 0;
  QuorlinCommon::Quest::MetaData MetaData;
  QuorlinCommon::Quest::TriggerData TriggerData;
  /// The target of each stage, in stage order.
  std::vector<QuorlinCommon::Quest::ConditionData> ConditionData;
  /// The reward of each stage, in stage order.
  std::vector<QuorlinCommon::Quest::RewardData> RewardData;

  /// The stage index clamped to the stages there are (the last once the task is complete).
  std::size_t ClampedStage(std::int32_t stage) const {
    if (ConditionData.empty() || stage <= 0) return 0;
    return std::min(static_cast<std::size_t>(stage), ConditionData.size() - 1);
  }
  /// The target of `stage`, clamped as above (0 for a task without conditions).
  std::int32_t Target(std::int32_t stage) const {
    return ConditionData.empty() ? 0 : ConditionData[ClampedStage(stage)].Value;
  }
  /// The description with "{0}" replaced by `target`.
  std::string DescriptionFor(std::int32_t target) const;

  static void Describe(Engine::Fields<TaskData>& f) {
    f.Field("Id", &TaskData::Id)
        .Field("MetaData", &TaskData::MetaData)
        .Field("TriggerData", &TaskData::TriggerData)
        .Field("ConditionData", &TaskData::ConditionData)
        .Field("RewardData", &TaskData::RewardData);
  }
};

/// `format` with every "{0}" replaced by `value`.
std::string FormatWithValue(const std::string& format, const std::string& value);

inline std::string TaskData::DescriptionFor(std::int32_t target) const {
  return FormatWithValue(MetaData.Description, std::to_string(target));
}

}  // namespace QuorlinCommon::Quest
