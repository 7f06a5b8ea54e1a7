#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told when the pointer is pressed over the object (or a child without a handler of its own).
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
