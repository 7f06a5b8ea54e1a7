#pragma once
#include <array>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"

namespace Engine {
template <typename Self>
class Fields;
}

namespace Engine::Ui {

class Canvas;
class Graphic;
class LayoutGroup;
class Mask;

/// The rectangle of a UI element, laid out in its parent's rectangle.
///
/// A component beside the object's Transform, not a replacement for it. The Transform keeps its
/// role: the hierarchy, sibling order (later siblings draw on top), the active flags, local scale
/// and rotation, and the position. Under a canvas a Transform's world position is in screen
/// pixels (origin lower left), so tweens that move or scale transforms move UI elements too.
///
/// What the RectTransform adds is the layout: the anchors (fractions of the parent's rectangle),
/// the pivot (a fraction of its own), the anchored position (pivot relative to the anchor
/// reference point) and the size delta (size minus the anchors' span). It drives the Transform's
/// local x and y from these whenever the layout is read; a move made through the Transform
/// (SetPosition, a tween) is taken back into the anchored position the next time, so both ways
/// of placing an element agree. In designer files write "anchoredPosition" on the
/// RectTransform; the object's "position" x and y are overwritten by it ("scale" is kept).
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  /// The pivot's offset from the anchor reference point, in the parent's units.
  Vector2 anchoredPosition();
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  /// Lower-left and upper-right corners relative to the anchors' corners (stretched elements).
  Vector2 offsetMin();
  Vector2 offsetMax();
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  /// Sets the size along one axis, whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// Width and height in this element's own units (the parent's, before local scale).
  Vector2 size() const;
  /// The rectangle in local space: the pivot is the origin.
  Rect rect() const { return RectOfSize(size()); }
  /// The four corners in world space (screen pixels under a canvas): lower left, upper left,
  /// upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners();
  /// The screen rectangle covering the four world corners.
  Rect screenRect();
  /// A screen point in this element's local space (the pivot is the origin).
  Vector2 ScreenToLocalPoint(Vector2 screen);

  /// Brings this element's Transform up to date with its layout (ancestors first).
  void UpdateLayout();
  /// The nearest RectTransform above this one, or null at the top of a UI tree.
  RectTransform* parentRect() const;

  static void Describe(Fields<RectTransform>& f);

 private:
  friend class Canvas;
  friend class Graphic;
  friend class LayoutGroup;
  friend class Mask;
  friend class UiTreeWalker;  // lays out top-down once per walk, handing each child its parent's size

  Rect RectOfSize(Vector2 size) const { return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}; }
  /// The size under a parent of `parentSize` (a canvas's own size when it drives this one).
  Vector2 SizeIn(Vector2 parentSize) const;
  /// Where the pivot sits in `parent`'s space (of `parentSize`) when the anchored position is zero.
  Vector2 ReferencePointIn(const RectTransform* parent, Vector2 parentSize) const;
  Vector2 ReferencePoint() const;
  void Sync() { SyncAt(drivingCanvas_ ? Vector2::zero : ReferencePoint()); }
  void SyncAt(Vector2 referencePoint);
  Rect ScreenRectUnsynced(Vector2 size) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  Handle<Canvas> drivingCanvas_;  // a root canvas on this object sets its size and placement
  bool synced_ = false;           // the Transform has been written from the layout once
  Vector2 written_;               // the local x, y last written, to notice outside moves
  // The parent's RectTransform as last found, for the parent Transform it was found under:
  // layout asks for it on every step up the tree.
  mutable const Transform* cachedParent_ = nullptr;
  mutable Handle<RectTransform> cachedParentRect_;
  // What else on the object the UI walk needs, kept here by those components while they are
  // enabled, so that the walk does not search every component of every object.
  std::vector<Graphic*> graphics_;
  Mask* mask_ = nullptr;
  LayoutGroup* group_ = nullptr;
};

}  // namespace Engine::Ui
