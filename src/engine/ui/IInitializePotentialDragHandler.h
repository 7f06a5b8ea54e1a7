#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told at a press when this object would take a drag; may clear useDragThreshold to drag at once.
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
