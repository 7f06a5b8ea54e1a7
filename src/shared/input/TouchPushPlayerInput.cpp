/*
 * Turns the frame's touches into drag, hold and touch-end events by following one finger from its
 * Began phase until it ends. Tick picks or rechecks that finger, then acts on the phase of its
 * touch. The handlers share prevPos and lastMoveTime, which Began sets, Moved refreshes and
 * Stationary leaves alone.
 */
#include "shared/input/TouchPushPlayerInput.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace QuorlinCommon::Input {

using Engine::TouchPhase;

void TouchPushPlayerInput::Tick() {
  const std::vector<Engine::Touch>& touches = Engine::Input::touches();
  if (touches.empty()) return;
  BroadcastAnyTouchIfItEnds(touches);
  if (mainTouchId < 0) FindNewMainTouchId(touches);
  if (mainTouchId < 0) return;
  const Engine::Touch* touch = FindTouchByFingerId(touches, mainTouchId);
  if (touch == nullptr) {
    // Logged once for this finger: from now on a new finger touching down takes over.
    Engine::Log::Error("input", "Cannot find touch by fingerId: " + std::to_string(mainTouchId) +
                                    "; the main touch is released");
    mainTouchId = -1;
    FindNewMainTouchId(touches);
    if (mainTouchId < 0) return;
    // Not null this time, because the id was just taken from this same list.
    touch = FindTouchByFingerId(touches, mainTouchId);
  }
  const Engine::Vector2 screen(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
  switch (touch->phase) {
    case TouchPhase::Began: HandleBeganMainTouchState(*touch); break;
    case TouchPhase::Moved: HandleMovedMainTouchState(*touch, screen); break;
    case TouchPhase::Stationary: HandleStationaryMainTouchState(*touch, screen); break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: mainTouchId = -1; break;
  }
}

void TouchPushPlayerInput::BroadcastAnyTouchIfItEnds(const std::vector<Engine::Touch>& touches) {
  // Only Ended counts here: a cancelled touch raises no touch-end event, though Tick still
  // releases the main finger for it.
  for (const Engine::Touch& touch : touches)
    if (touch.phase == TouchPhase::Ended) PushTouchEndEvent();
}

void TouchPushPlayerInput::FindNewMainTouchId(const std::vector<Engine::Touch>& touches) {
  for (const Engine::Touch& touch : touches) {
    if (touch.phase != TouchPhase::Began) continue;
    mainTouchId = touch.fingerId;
    return;
  }
}

const Engine::Touch* TouchPushPlayerInput::FindTouchByFingerId(const std::vector<Engine::Touch>& touches,
                                                               std::int32_t fingerId) {
  for (const Engine::Touch& touch : touches)
    if (touch.fingerId == fingerId) return &touch;
  return nullptr;
}

void TouchPushPlayerInput::HandleBeganMainTouchState(const Engine::Touch& touch) {
  prevPos = touch.position;
  lastMoveTime = Engine::Time::timeSinceLevelLoad();
}

void TouchPushPlayerInput::HandleMovedMainTouchState(const Engine::Touch& touch, Engine::Vector2 screen) {
  const Engine::Vector2 offset((touch.position.x - prevPos.x) / screen.x, (touch.position.y - prevPos.y) / screen.y);
  const float threshold = Settings().MoveThreshold();
  // Compares squares to avoid a square root. On a screen 1000 pixels wide, a horizontal move of 20
  // pixels gives 0.02, squared 0.0004: a drag with a threshold of 0.01 (0.0001), but not with 0.03
  // (0.0009).
  if (offset.sqrMagnitude() > threshold * threshold) PushDragEvent(offset);
  // Updated even when no drag was raised, so an offset covers one Moved step and small steps do
  // not add up to a drag. The hold delay restarts as well.
  prevPos = touch.position;
  lastMoveTime = Engine::Time::timeSinceLevelLoad();
}

void TouchPushPlayerInput::HandleStationaryMainTouchState(const Engine::Touch& touch, Engine::Vector2 screen) {
  // lastMoveTime is not reset here, so once the delay has passed the hold is raised on every
  // further stationary frame.
  if (Engine::Time::timeSinceLevelLoad() - lastMoveTime > Settings().HoldDelay())
    PushHoldEvent(Engine::Vector2(touch.position.x / screen.x, touch.position.y / screen.y));
}

}  // namespace QuorlinCommon::Input
