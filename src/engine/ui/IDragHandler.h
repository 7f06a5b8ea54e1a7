#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

/// Told of every pointer move while this object drags (also the object that decides who takes a drag).
/// Called on the frame thread during the UI's event routing (the start of the frame's Update),
/// on every enabled component of that kind on the object. An error it raises is logged and the
/// routing goes on.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::Ui
