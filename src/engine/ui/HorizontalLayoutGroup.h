#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine::Ui {

/// A LayoutGroup that puts its children in a row, first on the left.
class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
  static void Describe(Fields<HorizontalLayoutGroup>& f);
};

}  // namespace Engine::Ui
