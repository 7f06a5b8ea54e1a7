#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine::Ui {

/// A LayoutGroup that puts its children in a column, first at the top.
class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
  static void Describe(Fields<VerticalLayoutGroup>& f);
};

}  // namespace Engine::Ui
