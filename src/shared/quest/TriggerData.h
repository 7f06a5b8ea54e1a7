#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/data/Fields.h"
#include "shared/quest/EventType.h"

namespace QuorlinCommon::Quest {

/// Which event moves a task, and how.
struct TriggerData {
  QuorlinCommon::Quest::EventType EventType = QuorlinCommon::Quest::EventType::CompleteAchievement;
  /// True: an event sets the progress to its value; false: the value is added.
  bool Rewrite = false;
  /// Extra parameters; an event reported with a parameter moves only tasks listing it.
  std::vector<std::int32_t> Parameters;

  bool HasParameter(std::int32_t parameter) const {
    return std::find(Parameters.begin(), Parameters.end(), parameter) != Parameters.end();
  }

  static void Describe(Engine::Fields<TriggerData>& f) {
    f.Field("EventType", &TriggerData::EventType)
        .Field("Rewrite", &TriggerData::Rewrite)
        .Field("Parameters", &TriggerData::Parameters);
  }
};

}  // namespace QuorlinCommon::Quest
