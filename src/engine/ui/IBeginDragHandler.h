#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told when a press has moved beyond the drag threshold and this object takes the drag.
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
