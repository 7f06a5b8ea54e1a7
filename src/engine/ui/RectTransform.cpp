/*
 * Computes a rectangle's size and position from its parent's rectangle, its anchors, pivot,
 * sizeDelta and anchored position, and keeps the Transform's local x and y in step. Sizes are
 * worked out on demand by climbing the parents, while positions are written by SyncAt, which also
 * notices when other code has moved the Transform. Setters sync on both sides of a change, and
 * world or screen queries run UpdateLayout first so that the ancestors are in place. A rectangle
 * driven by a canvas takes its size and position from that canvas instead.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::Ui {

void RectTransform::Describe(Fields<RectTransform>& f) {
  f.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return nullptr;
  // The cached component serves only while the parent is the same and the handle still resolves. A
  // parent found to have no RectTransform is searched again on each call.
  if (parent == cachedParent_)
    if (RectTransform* cached = cachedParentRect_.Get()) return cached;
  RectTransform* found = parent->GetComponent<RectTransform>();
  cachedParent_ = parent;
  cachedParentRect_ = found;
  return found;
}

// Anchors give a share of the parent and sizeDelta adds to it: a parent 400 wide, anchors 0 to 1
// and a sizeDelta of -20 give 380. A driven rectangle ignores its anchors.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
  if (drivingCanvas_) return sizeDelta_;
  return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vector2 RectTransform::size() const {
  if (Canvas* canvas = drivingCanvas_.Get()) {
    canvas->Refresh();
    return sizeDelta_;
  }
  RectTransform* parent = parentRect();
  // Recurses up to a driven rectangle or to one without a parent rectangle, where the zero parent
  // size leaves just sizeDelta.
  return SizeIn(parent ? parent->size() : Vector2::zero);
}

// The point that anchoredPosition is measured from, in the parent's local space: the pivot's place
// within the anchor box. With anchors 0 to 1 and pivot 0.5 it is the parent's centre; when both
// anchors coincide the pivot has no effect.
Vector2 RectTransform::ReferencePointIn(const RectTransform* parent, Vector2 parentSize) const {
  if (!parent) return Vector2::zero;
  Rect p = parent->RectOfSize(parentSize);
  Vector2 lo{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
  Vector2 hi{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Vector2 RectTransform::ReferencePoint() const {
  RectTransform* parent = parentRect();
  return parent ? ReferencePointIn(parent, parent->size()) : Vector2::zero;
}

// Takes an outside move of the Transform into the anchored position, then writes the
// Transform's local x, y from the layout.
void RectTransform::SyncAt(Vector2 referencePoint) {
  Transform& t = transform();
  Vector3 local = t.localPosition();
  // If 120 was written last and other code moved x to 125, the anchored position grows by 5. The
  // target then comes out at 125 too, so the move is kept. Before the first sync there is no
  // written value to compare with.
  if (synced_ && (local.x != written_.x || local.y != written_.y))
    anchoredPosition_ += Vector2(local.x - written_.x, local.y - written_.y);
  if (Canvas* canvas = drivingCanvas_.Get()) {
    canvas->Refresh();
    local = t.localPosition();
    // Records the position as it stands after the refresh, so the canvas's own placement is not
    // mistaken for an outside move next time.
    written_ = {local.x, local.y};
    synced_ = true;
    return;
  }
  Vector2 target = referencePoint + anchoredPosition_;
  if (!synced_ || target.x != local.x || target.y != local.y) t.SetLocalPosition({target.x, target.y, local.z});
  written_ = target;
  synced_ = true;
}

void RectTransform::UpdateLayout() {
  // Ancestors first: their placement is part of ours.
  std::vector<RectTransform*> chain;
  for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Syncing before the assignment takes in any outside move first; otherwise the second Sync would
  // add that move to the new value.
  Sync();
  anchoredPosition_ = v;
  Sync();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Sync();
  anchorMin_ = v;
  Sync();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Sync();
  anchorMax_ = v;
  Sync();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Sync();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = v;
  Sync();
}

Vector2 RectTransform::offsetMin() {
  return anchoredPosition() - Vector2(sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::offsetMax() {
  return anchoredPosition() + Vector2(sizeDelta_.x * (1.0f - pivot_.x), sizeDelta_.y * (1.0f - pivot_.y));
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and position 0, the offsets are -50 and 50; setting -30 gives sizeDelta 80 and position 10,
// so the upper offset stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  // Reading anchoredPosition_ directly is fine here because offsetMin() has just synced it.
  SetAnchoredPosition(anchoredPosition_ + Vector2(offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  SetAnchoredPosition(anchoredPosition_ + Vector2(offset.x * pivot_.x, offset.y * pivot_.y));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  RectTransform* parent = parentRect();
  Vector2 parentSize = parent ? parent->size() : Vector2::zero;
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal)
    delta.x = value - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = value - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(delta);
}

namespace {

std::array<Vector3, 4> CornersOf(const Rect& r, const Transform& t) {
  // Order is lower left, upper left, upper right, lower right in the rectangle's own space.
  return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.yMax(), 0.0f}),
          t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.y, 0.0f})};
}

}  // namespace

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  UpdateLayout();
  return CornersOf(rect(), transform());
}

Rect RectTransform::ScreenRectUnsynced(Vector2 size) const {
  auto corners = CornersOf(RectOfSize(size), transform());
  Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
  // Rotation can make any corner the extreme one, so all four are compared; the result is the
  // bounding box.
  for (const Vector3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

Rect RectTransform::screenRect() {
  UpdateLayout();
  return ScreenRectUnsynced(size());
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) {
  UpdateLayout();
  // The Transform's own world z is used to put the point at its depth before converting.
  Vector3 local = transform().InverseTransformPoint({screen.x, screen.y, transform().position().z});
  return {local.x, local.y};
}

}  // namespace Engine::Ui
