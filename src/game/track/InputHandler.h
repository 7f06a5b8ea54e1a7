#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"
#include "game/track/InputSettings.h"

namespace Game::Common {

/// The play field's reading of the primary pointer, once a frame: a press that is not over a
/// UI control (OnMouseDown, which starts a level) and the finger's sideways movement since the
/// previous frame (DeltaPosition, which steers the runner).
///
/// Positions are in scaled screen units: pixels × ScreenSensitivity / screen size, so one full
/// screen width of travel is worth ScreenSensitivity whatever the screen. On the per-frame tick
/// list from the start of the game scene; frame thread only.
class InputHandler final : public Engine::Di::ITickable {
 public:
  using Inject = Engine::Di::Deps<Settings::InputSettings&>;
  /// Both events start with one observer that does nothing.
  explicit InputHandler(Settings::InputSettings& inputSettings);

  /// Reads this frame's pointer: press, hold, release, then OnSwipe when the finger moved
  /// sideways by more than 0.1 units.
  void Tick() override;

  /// Sideways movement since the previous frame in scaled units: 0 in the frame of the press,
  /// in the frame of the release and after it; kept between two ticks.
  float DeltaPosition() const { return deltaPosition; }

  /// The pointer moved sideways by more than 0.1 units in this frame.
  Engine::Event<> OnSwipe;
  /// The pointer went down on the play field (not over a UI element).
  Engine::Event<> OnMouseDown;

 private:
  Engine::Vector3 ScaledPointerPosition() const;

  Settings::InputSettings& inputSettings;
  Engine::Vector3 tapPosition;      // the previous position for the current frame
  bool tapBegin = false;            // from the press until the first held-frame update
  Engine::Vector3 releasePosition;  // the position of the latest held frame
  float deltaPosition = 0.0f;
  bool isTouching = false;
};

}  // namespace Game::Common
