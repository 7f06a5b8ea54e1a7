#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told when the pointer is released after a drag this object took.
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
