/*
 * Turns mouse state into the shared notifications by comparing each tick with the previous one.
 */
#include "shared/input/EditorPlayerInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace QuorlinCommon::Input {

void EditorPlayerInput::Tick() {
  if (!Engine::Input::GetMouseButton(0)) {
    if (touchExisted) {
      PushTouchEndEvent();
      touchExisted = false;
    }
    return;
  }
  const float now = Engine::Time::timeSinceLevelLoad();
  const Engine::Vector3 mouse = Engine::Input::mousePosition();
  const Engine::Vector2 p(mouse.x, mouse.y);
  if (!touchExisted) {
    // A new press starts with a zero offset and a fresh timer, so an earlier press cannot cause a
    // jump or an early hold.
    prevPos = p;
    touchExisted = true;
    lastMoveTime = now;
  }
  const Engine::Vector2 offset((p.x - prevPos.x) / static_cast<float>(Engine::Screen::width()),
                               (p.y - prevPos.y) / static_cast<float>(Engine::Screen::height()));
  // On a 1000-pixel-wide screen, 20 pixels sideways gives 0.02, a drag at the default threshold of
  // 0.01.
  if (offset.magnitude() > Settings().MoveThreshold()) {
    PushDragEvent(offset);
    lastMoveTime = now;
  } else if (now - lastMoveTime > Settings().HoldDelay()) {
    PushHoldEvent(p);
  }
  prevPos = p;
}

}  // namespace QuorlinCommon::Input
