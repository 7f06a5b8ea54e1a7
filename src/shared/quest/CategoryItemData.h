#pragma once
#include <cstdint>

#include "engine/data/Fields.h"
#include "shared/quest/TaskData.h"

namespace QuorlinCommon::Quest {

/// A task of a daily category with its relative chance of being drawn.
struct CategoryItemData {
  std::int32_t Weight = 1;
  QuorlinCommon::Quest::TaskData TaskData;

  static void Describe(Engine::Fields<CategoryItemData>& f) {
    f.Field("Weight", &CategoryItemData::Weight).Field("TaskData", &CategoryItemData::TaskData);
  }
};

}  // namespace QuorlinCommon::Quest
