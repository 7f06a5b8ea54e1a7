/*
 * Carries one number, registered as the field "Value"; it stays 0 unless something sets it.
 */
#pragma once
#include <cstdint>

#include "engine/data/Fields.h"

namespace QuorlinCommon::Quest {

/// A stage's target.
struct ConditionData {
  std::int32_t Value = 0;

  static void Describe(Engine::Fields<ConditionData>& f) { f.Field("Value", &ConditionData::Value); }
};

}  // namespace QuorlinCommon::Quest
