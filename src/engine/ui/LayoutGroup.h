#pragma once
#include <vector>

#include "engine/core/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {
template <typename Self>
class Fields;
}

namespace Engine::Ui {

class RectTransform;

/// Arranges the object's active children in a row or a column, in sibling order, each keeping
/// its own size along the run: lists of rows in a scroll view's content, a line of page dots.
/// The layout runs with the UI's own layout (every frame, and on UiSystem::UpdateLayout), and
/// takes over the children's anchors (pinned to the upper-left corner) and anchored positions.
///
///   padding         [left, right, top, bottom] kept free inside the rectangle
///   spacing         between neighbours
///   childAlignment  where the run sits when it is shorter than the rectangle, and where each
///                   child sits across the run
///   stretchChildren children take the whole width (of a column) or height (of a row)
///   fitContent      the rectangle's own length along the run becomes that of the run, padding
///                   included (a list content that grows with its rows)
///   wrapAfter       when more than 0, a run holds at most this many children and the next ones
///                   start a new run beside it (below a row, right of a column): a grid of cells;
///                   the runs, spaced by `spacing`, sit together as childAlignment says
class LayoutGroup : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis() const { return axis_; }
  Vector4 padding() const { return padding_; }
  void SetPadding(Vector4 leftRightTopBottom) { padding_ = leftRightTopBottom; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  TextAlignment childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAlignment a) { childAlignment_ = a; }
  bool stretchChildren() const { return stretchChildren_; }
  void SetStretchChildren(bool value) { stretchChildren_ = value; }
  bool fitContent() const { return fitContent_; }
  void SetFitContent(bool value) { fitContent_ = value; }
  int wrapAfter() const { return wrapAfter_; }
  void SetWrapAfter(int count) { wrapAfter_ = count; }

  /// Lays the children out now (groups among them first).
  void Arrange();

 protected:
  explicit LayoutGroup(Axis axis) : axis_(axis) {}
  void OnEnable() override;
  void OnDisable() override;
  template <typename S>
  static void DescribeLayoutGroup(Fields<S>& f) {
    f.Field("padding", &LayoutGroup::padding_)
        .Field("spacing", &LayoutGroup::spacing_)
        .Field("childAlignment", &LayoutGroup::childAlignment_)
        .Field("stretchChildren", &LayoutGroup::stretchChildren_)
        .Field("fitContent", &LayoutGroup::fitContent_)
        .Field("wrapAfter", &LayoutGroup::wrapAfter_);
  }

 private:
  void ArrangeWrapped(RectTransform& self, const std::vector<RectTransform*>& children);

  Axis axis_;
  Vector4 padding_;  // left, right, top, bottom
  float spacing_ = 0.0f;
  TextAlignment childAlignment_ = TextAlignment::UpperLeft;
  bool stretchChildren_ = false;
  bool fitContent_ = false;
  int wrapAfter_ = 0;
  Handle<RectTransform> attached_;
};

}  // namespace Engine::Ui
