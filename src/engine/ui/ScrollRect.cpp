/*
 * Moves a content rectangle under a viewport by pointer drag, by the glide after it, or to a
 * normalized position. All three work out a wanted anchored position and hand it to
 * SetContentPosition, which drops motion on locked axes, clamps with ContentBounds and
 * ClampOffset, and raises onValueChanged if the content moves. The drag handlers keep the flag and
 * start points; LateUpdate turns the content's motion into a velocity during the drag and spends
 * it afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine::Ui {

constexpr auto EnumNames(ScrollRect::MovementType) {
  return std::to_array<EnumName<ScrollRect::MovementType>>(
      {{ScrollRect::MovementType::Unrestricted, "Unrestricted"}, {ScrollRect::MovementType::Clamped, "Clamped"}});
}

void ScrollRect::Describe(Fields<ScrollRect>& f) {
  f.Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_)
      .Field("movementType", &ScrollRect::movementType_)
      .Field("inertia", &ScrollRect::inertia_)
      .Field("decelerationRate", &ScrollRect::decelerationRate_);
}

// Adds a RectTransform when neither a set viewport nor one on the object exists, so the reference
// is good to use, but this const method can change the object.
RectTransform& ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  if (RectTransform* own = GetComponent<RectTransform>()) return *own;
  return gameObject().AddComponent<RectTransform>();
}

// The content's rectangle in the viewport's space, grown to the viewport's size (around the
// content's pivot) on axes where it is smaller.
Rect ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  RectTransform& view = viewport();
  view.UpdateLayout();
  Rect v = view.rect();
  if (!content) return v;
  Vector2 lo{0, 0}, hi{0, 0};
  bool first = true;
  for (const Vector3& c : content->GetWorldCorners()) {
    Vector3 p = view.transform().InverseTransformPoint(c);
    if (first) lo = hi = {p.x, p.y};
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    first = false;
  }
  Vector2 pivot = content->pivot();
  Vector2 size = hi - lo;
  // For a viewport 100 wide and content 60 wide with pivot x 0.5, the excess of 40 is split 20 and
  // 20. With pivot x 0 it all goes to the right, so clamping lines up the left edges.
  if (size.x < v.width) {
    float excess = v.width - size.x;
    lo.x -= excess * pivot.x;
    hi.x += excess * (1.0f - pivot.x);
  }
  if (size.y < v.height) {
    float excess = v.height - size.y;
    lo.y -= excess * pivot.y;
    hi.y += excess * (1.0f - pivot.y);
  }
  return Rect::MinMax(lo, hi);
}

// How far content with these bounds must move to cover the viewport.
Vector2 ScrollRect::ClampOffset(const Rect& bounds) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Rect v = viewport().rect();
  if (horizontal_) {
    // Bounds from ContentBounds are at least as large as the viewport, so only one side can show a
    // gap. With the viewport at -50 to 50 and the bounds at -40 to 160, the offset is -10.
    if (bounds.x > v.x)
      offset.x = v.x - bounds.x;
    else if (bounds.xMax() < v.xMax())
      offset.x = v.xMax() - bounds.xMax();
  }
  if (vertical_) {
    if (bounds.y > v.y)
      offset.y = v.y - bounds.y;
    else if (bounds.yMax() < v.yMax())
      offset.y = v.yMax() - bounds.yMax();
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 now = content->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  // Clamp in the viewport's space; the content's parent is assumed to share its scale.
  Rect bounds = ContentBounds();
  // Shifts the measured bounds rather than the content, so the clamp is settled before the one
  // real move and its event.
  bounds.x += position.x - now.x;
  bounds.y += position.y - now.y;
  position += ClampOffset(bounds);
  if (position == now) return;
  content->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect v = viewport().rect();
  Rect c = ContentBounds();
  auto axis = [](float viewMin, float contentMin, float viewSize, float contentSize) {
    // Without a scroll range the division below could be by zero, so the answer is just one end or
    // the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
  };
  return {axis(v.x, c.x, v.width, c.width), axis(v.y, c.y, v.height, c.height)};
}

// Solves normalizedPosition for the content's corner: with n 0.5, a viewport starting at -50 and a
// range of 200, the corner goes to -150. Axes without a range stay put, and the speed is cleared
// so that no earlier glide carries the content on.
void ScrollRect::SetNormalizedPosition(Vector2 n) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Rect v = viewport().rect();
  Rect c = ContentBounds();
  Vector2 position = content->anchoredPosition();
  // Where the content's lower-left corner must go, and so how far the content moves.
  if (horizontal_ && c.width > v.width) position.x += (v.x - n.x * (c.width - v.width)) - c.x;
  if (vertical_ && c.height > v.height) position.y += (v.y - n.y * (c.height - v.height)) - c.y;
  SetContentPosition(position);
  velocity_ = Vector2::zero;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_) return;
  pointerStart_ = viewport().ScreenToLocalPoint(eventData.position);
  contentStart_ = content_->anchoredPosition();
  previousPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  Vector2 pointer = viewport().ScreenToLocalPoint(eventData.position);
  // Measured from the drag's start, not the last event, so content held at an edge stays there
  // until the pointer comes back to where the edge was reached.
  SetContentPosition(contentStart_ + (pointer - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// A drag cut short here may get no OnEndDrag, so the flag is dropped too.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  const float dt = Time::unscaledDeltaTime();
  if (!content || dt <= 0.0f) return;
  Vector2 position = content->anchoredPosition();
  if (dragging_) {
    // Follow the finger's speed, smoothed over a few frames, for the glide after release.
    Vector2 frameVelocity = (position - previousPosition_) / dt;
    velocity_ = Vector2::LerpUnclamped(velocity_, frameVelocity, std::min(1.0f, dt * 10.0f));
  } else if (velocity_ != Vector2::zero) {
    if (!inertia_) {
      velocity_ = Vector2::zero;
    } else {
      // Raising the rate to dt makes the decay independent of frame rate: at 0.135, one second
      // leaves 13.5% of the speed in however many steps.
      velocity_ = velocity_ * std::pow(decelerationRate_, dt);
      // Exponential decay would not reach zero by itself, so speeds under one unit per second are
      // cut off.
      if (std::abs(velocity_.x) < 1.0f) velocity_.x = 0.0f;
      if (std::abs(velocity_.y) < 1.0f) velocity_.y = 0.0f;
      Vector2 target = position + velocity_ * dt;
      SetContentPosition(target);
      // Read back because SetContentPosition may have clamped the target or kept a locked axis
      // where it was.
      Vector2 reached = content->anchoredPosition();
      // Stopped by the edge: no more speed on that axis.
      if (reached.x != target.x) velocity_.x = 0.0f;
      if (reached.y != target.y) velocity_.y = 0.0f;
    }
  }
  previousPosition_ = content->anchoredPosition();
}

}  // namespace Engine::Ui
