#include "engine/ui/LayoutGroup.h"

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

}  // namespace

void LayoutGroup::Arrange() {
  RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children;
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf()) continue;
    if (LayoutGroup* nested = child.GetComponent<LayoutGroup>(); nested && nested->enabled()) nested->Arrange();
    if (RectTransform* r = child.GetComponent<RectTransform>()) children.push_back(r);
  }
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
  if (fitContent_)
    self->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
                                    run + (vertical ? top + bottom : left + right));

  const Vector2 size = self->size();
  const Vector2 inner{size.x - left - right, size.y - top - bottom};
  const Vector2 align = AlignmentFraction(childAlignment_);
  // Offsets from the upper-left corner: x grows to the right, y downwards.
  float along = vertical ? top + (inner.y - run) * align.y : left + (inner.x - run) * align.x;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& r = *children[i];
    Vector2 s = sizes[i];
    if (stretchChildren_) (vertical ? s.x : s.y) = vertical ? inner.x : inner.y;
    const float x = vertical ? left + (inner.x - s.x) * align.x : along;
    const float y = vertical ? along : top + (inner.y - s.y) * align.y;
    const Vector2 pivot = r.pivot();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta(s);
    r.SetAnchoredPosition({x + pivot.x * s.x, -y - (1.0f - pivot.y) * s.y});
    along += (vertical ? s.y : s.x) + spacing_;
  }
}

}  // namespace Engine::Ui
