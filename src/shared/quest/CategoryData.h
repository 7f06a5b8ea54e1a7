#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/Fields.h"
#include "shared/quest/CategoryItemData.h"

namespace QuorlinCommon::Quest {

/// A daily category: every set draws `Size` distinct tasks of its items.
struct CategoryData {
  std::int32_t Size = 1;
  std::vector<CategoryItemData> Items;

  static void Describe(Engine::Fields<CategoryData>& f) { f.Field("Size", &CategoryData::Size).Field("Items", &CategoryData::Items); }
};

}  // namespace QuorlinCommon::Quest
