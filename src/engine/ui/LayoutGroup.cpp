#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiValueTraits.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::Ui {

void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& f) { DescribeLayoutGroup(f); }
void HorizontalLayoutGroup::Describe(Fields<HorizontalLayoutGroup>& f) { DescribeLayoutGroup(f); }

namespace {

// 0, 0.5 or 1: where along each axis an alignment puts things (x from the left, y from the top).
Vector2 AlignmentFraction(TextAlignment a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Puts a child of size `s` with its upper-left corner at (x, y) from the group's upper-left
// corner. Only what changed is set: a list that stays put costs one look at each row.
void PlaceChild(RectTransform& r, Vector2 s, float x, float y) {
  const Vector2 corner{0, 1};
  const Vector2 pivot = r.pivot();
  const Vector2 position{x + pivot.x * s.x, -y - (1.0f - pivot.y) * s.y};
  if (r.anchorMin() != corner || r.anchorMax() != corner) r.SetAnchors(corner, corner);
  if (r.sizeDelta() != s) r.SetSizeDelta(s);
  if (r.anchoredPosition() != position) r.SetAnchoredPosition(position);
}

}  // namespace

void LayoutGroup::OnEnable() {
  attached_ = GetComponent<RectTransform>();
  if (RectTransform* r = attached_.Get()) r->group_ = this;
}

void LayoutGroup::OnDisable() {
  if (RectTransform* r = attached_.Get(); r && r->group_ == this) r->group_ = nullptr;
  attached_.Reset();
}

void LayoutGroup::Arrange() {
  RectTransform* self = attached_.Get();
  if (!self) return;
  std::vector<RectTransform*> children;
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf()) continue;
    if (RectTransform* r = child.GetComponent<RectTransform>()) {
      if (r->group_) r->group_->Arrange();
      children.push_back(r);
    }
  }
  if (wrapAfter_ > 0) return ArrangeWrapped(*self, children);
  const bool vertical = axis_ == Axis::Vertical;
  const float left = padding_.x, right = padding_.y, top = padding_.z, bottom = padding_.w;

  // Each child's size as it is now, before its anchors are pinned.
  std::vector<Vector2> sizes;
  float run = 0.0f;
  for (RectTransform* r : children) {
    sizes.push_back(r->size());
    run += vertical ? sizes.back().y : sizes.back().x;
  }
  if (!children.empty()) run += spacing_ * static_cast<float>(children.size() - 1);
  if (fitContent_) {
    const auto axis = vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
    const float length = run + (vertical ? top + bottom : left + right);
    if ((vertical ? self->size().y : self->size().x) != length) self->SetSizeWithCurrentAnchors(axis, length);
  }

  const Vector2 size = self->size();
  const Vector2 inner{size.x - left - right, size.y - top - bottom};
  const Vector2 align = AlignmentFraction(childAlignment_);
  // Offsets from the upper-left corner: x grows to the right, y downwards.
  float along = vertical ? top + (inner.y - run) * align.y : left + (inner.x - run) * align.x;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vector2 s = sizes[i];
    if (stretchChildren_) (vertical ? s.x : s.y) = vertical ? inner.x : inner.y;
    const float x = vertical ? left + (inner.x - s.x) * align.x : along;
    const float y = vertical ? along : top + (inner.y - s.y) * align.y;
    PlaceChild(*children[i], s, x, y);
    along += (vertical ? s.y : s.x) + spacing_;
  }
}

// Runs of at most wrapAfter children, side by side across the axis; each child keeps its size
// (stretchChildren and fitContent apply to a single run only).
void LayoutGroup::ArrangeWrapped(RectTransform& self, const std::vector<RectTransform*>& children) {
  const bool vertical = axis_ == Axis::Vertical;
  const float left = padding_.x, right = padding_.y, top = padding_.z, bottom = padding_.w;
  const std::size_t perRun = static_cast<std::size_t>(wrapAfter_);
  struct Run {
    std::size_t first, count;
    float along, across;  // its length, and its thickest child
  };
  std::vector<Run> runs;
  std::vector<Vector2> sizes;
  float acrossAll = 0.0f;
  for (std::size_t i = 0; i < children.size(); ++i) {
    sizes.push_back(children[i]->size());
    if (i % perRun == 0) runs.push_back({i, 0, -spacing_, 0.0f});
    Run& run = runs.back();
    ++run.count;
    run.along += (vertical ? sizes.back().y : sizes.back().x) + spacing_;
    run.across = std::max(run.across, vertical ? sizes.back().x : sizes.back().y);
  }
  for (const Run& run : runs) acrossAll += run.across;
  if (!runs.empty()) acrossAll += spacing_ * static_cast<float>(runs.size() - 1);

  const Vector2 size = self.size();
  const Vector2 inner{size.x - left - right, size.y - top - bottom};
  const Vector2 align = AlignmentFraction(childAlignment_);
  float across = vertical ? left + (inner.x - acrossAll) * align.x : top + (inner.y - acrossAll) * align.y;
  for (const Run& run : runs) {
    float along = vertical ? top + (inner.y - run.along) * align.y : left + (inner.x - run.along) * align.x;
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
      const Vector2 s = sizes[i];
      const float x = vertical ? across + (run.across - s.x) * align.x : along;
      const float y = vertical ? along : across + (run.across - s.y) * align.y;
      PlaceChild(*children[i], s, x, y);
      along += (vertical ? s.y : s.x) + spacing_;
    }
    across += run.across + spacing_;
  }
}

}  // namespace Engine::Ui
