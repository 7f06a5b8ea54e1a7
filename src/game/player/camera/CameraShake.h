#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace Game::Player {

/// One kind of camera shake as the designer tunes it (a cut, a death): the camera is thrown
/// about by up to `Amplitude` metres, `Frequency` times a second, dying away over `Duration`
/// seconds. A zero amplitude or duration is no shake. Looks only: nothing of the game reads it.
struct CameraShake {
  float Amplitude = 0.0f;
  float Duration = 0.0f;
  float Frequency = 20.0f;

  static void Describe(Engine::Fields<CameraShake>& f) {
    f.Setter<float>("Amplitude", [](CameraShake& s, float v) { s.Amplitude = v; }, AmplitudeFault)
        .Setter<float>("Duration", [](CameraShake& s, float v) { s.Duration = v; }, DurationFault)
        .Setter<float>("Frequency", [](CameraShake& s, float v) { s.Frequency = v; }, FrequencyFault);
  }

  /// What each value must be ("" when it will do): a shake that throws the camera off the
  /// track, lasts past the lose window or blurs into noise is a typo, not a design.
  static std::string AmplitudeFault(float metres);
  static std::string DurationFault(float seconds);
  static std::string FrequencyFault(float perSecond);
};

}  // namespace Game::Player
