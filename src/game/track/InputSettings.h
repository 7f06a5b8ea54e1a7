#pragma once
#include "engine/data/Fields.h"

namespace Game::Settings {

/// Tuning of the gameplay input (designer data).
struct InputSettings {
  /// Input units that one full screen width (or height) of finger travel is worth.
  float ScreenSensitivity = 1200.0f;

  static void Describe(Engine::Fields<InputSettings>& f) {
    f.Field("ScreenSensitivity", &InputSettings::ScreenSensitivity);
  }
};

}  // namespace Game::Settings
