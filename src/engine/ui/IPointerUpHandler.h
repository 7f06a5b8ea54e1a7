#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told when a press this object took ends: the release, or the start of a drag that another object takes.
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
