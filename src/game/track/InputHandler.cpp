/*
 * Turns the pointer's state into a per-frame sideways movement and two events. Tick runs the
 * press, hold and release steps in that order, and each may overwrite the movement the one before
 * it set.
 */
#include "game/track/InputHandler.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace Game::Common {

namespace {
constexpr float kSwipeThreshold = 0.1f;
}

InputHandler::InputHandler(Settings::InputSettings& inputSettings) : inputSettings(inputSettings) {
  OnSwipe.Join([] {});
  OnMouseDown.Join([] {});
}

Engine::Vector3 InputHandler::ScaledPointerPosition() const {
  const Engine::Vector3 pixels = Engine::Input::mousePosition();
  const float s = inputSettings.ScreenSensitivity;
  // With a sensitivity of 1200 on a screen 1000 pixels wide, 10 pixels of travel become 12 units.
  return {pixels.x * s / static_cast<float>(Engine::Screen::width()),
          pixels.y * s / static_cast<float>(Engine::Screen::height()), pixels.z};
}

void InputHandler::Tick() {
  const Engine::Vector3 position = ScaledPointerPosition();

  if (Engine::Input::GetMouseButtonDown(0)) {
    tapPosition = position;
    isTouching = false;
    deltaPosition = 0.0f;
    tapBegin = true;
    if (!Engine::Input::IsPointerOverUi()) OnMouseDown();
  }

  if (Engine::Input::GetMouseButton(0)) {
    isTouching = true;
    // In the frame of the press the press position is the previous one.
    if (!tapBegin) tapPosition = releasePosition;
    // Cleared only after the test above, so the first held frame measures from the press and not
    // from the last gesture's end.
    tapBegin = false;
    releasePosition = position;
    deltaPosition = position.x - tapPosition.x;
  }

  if (Engine::Input::GetMouseButtonUp(0)) {
    deltaPosition = 0.0f;
    isTouching = false;
    tapPosition = releasePosition;
  }

  // The size is compared, so leftward movement counts too.
  if (std::fabs(deltaPosition) > kSwipeThreshold) OnSwipe();
}

}  // namespace Game::Common
