#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Engine::Ui {

/// The primary pointer as the UI's event handlers see it, from a press to its release.
/// Positions are screen pixels (origin lower left). Objects are handles: an object destroyed
/// during a gesture reads as null and gets no further events.
struct PointerEventData {
  Vector2 position;                          // now
  Vector2 delta;                             // since the last event of this gesture
  Vector2 pressPosition;                     // where the press began
  Handle<GameObject> pointerCurrentRaycast;  // the top raycast target under the pointer now
  Handle<GameObject> pointerPressRaycast;    // the top raycast target at the press
  Handle<GameObject> pointerPress;           // the object that took the press (down or click handler)
  Handle<GameObject> pointerDrag;            // the object that takes drag events
  bool eligibleForClick = false;             // a release over pointerPress clicks; cleared once a drag begins
  bool dragging = false;
  /// Cleared by an IInitializePotentialDragHandler that wants its drag at once (sliders).
  bool useDragThreshold = true;
  bool used = false;

  /// Marks the event as handled (handlers further along may check `used`).
  void Use() { used = true; }
};

}  // namespace Engine::Ui
