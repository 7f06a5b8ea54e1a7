#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told of a click: a press and a release over the same object, with no drag in between.
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
