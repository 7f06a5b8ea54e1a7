#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Turns the primary pointer's frames into UI events on the objects under it:
///
///   press    the top raycast target under the pointer is found; the nearest object from it
///            upwards with an IPointerDownHandler gets OnPointerDown and takes the press (or,
///            without one, the nearest with an IPointerClickHandler takes it); the nearest with
///            an IDragHandler will take a drag and hears OnInitializePotentialDrag
///   move     once the pointer is `dragThreshold` pixels from the press (at once when
///            useDragThreshold was cleared), the drag begins: OnBeginDrag, and no click can
///            follow; a press taken by another object ends with OnPointerUp. Each later move
///            while dragging is an OnDrag
///   release  OnPointerUp to the object that took the press; OnPointerClick to it when the
///            release is over it (its nearest click handler is that object) and no drag began;
///            OnEndDrag when a drag was going on
///
/// Handlers run on every enabled, active component of the chosen object that has them; an error
/// raised by one is logged and the others still run.
class PointerRouter {
 public:
  /// Finds the top raycast target at a screen point (the UI system's raycast).
  using Raycast = std::function<GameObject*(Vector2 screenPoint)>;

  explicit PointerRouter(Raycast raycast) : raycast_(std::move(raycast)) {}

  /// Routes one frame of the pointer.
  void Process(const PointerFrame& pointer);
  /// Ends a gesture in progress without a click (OnPointerUp, OnEndDrag).
  void Cancel();

  float dragThreshold() const { return dragThreshold_; }
  /// Pixels a press must move before it becomes a drag (10 by default).
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
  /// True from a press until its release.
  bool pressed() const { return pressed_; }
  const PointerEventData& current() const { return data_; }

  /// Raised after each click was delivered to its click handlers (a button's press sound
  /// listens here rather than on every button). Starts empty.
  Event<> onClick;

 private:
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position, bool allowClick);

  Raycast raycast_;
  PointerEventData data_;
  bool pressed_ = false;
  float dragThreshold_ = 10.0f;
};

}  // namespace Engine::Ui
