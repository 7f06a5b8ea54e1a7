#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

/// A view onto content larger than itself: dragging anywhere on it (or on children without a
/// drag handler of their own, buttons included) moves the content, horizontally and/or
/// vertically. The viewport (its own rectangle unless set) is the visible window; put a Mask on
/// it to clip. The content should be a child of the viewport.
///
/// Clamped movement keeps the content covering the viewport (content smaller than the viewport
/// stays where its pivot puts it); Unrestricted lets it go anywhere. With inertia the content
/// glides on after a release, its speed falling by decelerationRate per second (in
/// unscaled time). normalizedPosition is (0, 0) with the content's lower-left corner at the
/// viewport's and (1, 1) with its upper-right corner at the viewport's.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  enum class MovementType : std::uint8_t { Unrestricted, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_ = r; }
  /// The viewport, or the scroll view's own rectangle when none is set.
  RectTransform& viewport() const;
  void SetViewport(RectTransform* r) { viewport_ = r; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  /// Content speed in its parent's units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::zero; }
  bool isDragging() const { return dragging_; }

  /// Raised with normalizedPosition whenever the content moves.
  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  static void Describe(Fields<ScrollRect>& f);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Rect ContentBounds() const;
  Vector2 ClampOffset(const Rect& bounds) const;
  void SetContentPosition(Vector2 position);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  bool dragging_ = false;
  Vector2 pointerStart_;  // in the viewport's space
  Vector2 contentStart_;  // the content's anchored position at the drag's start
  Vector2 velocity_;
  Vector2 previousPosition_;
};

}  // namespace Engine::Ui
