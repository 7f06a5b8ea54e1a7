#pragma once
#include <cstdint>

#include "engine/core/Vector2.h"
#include <string>

#include "engine/data/Fields.h"

namespace Game::Settings {

/// Tuning of the finish scales (a designer data asset).
struct ScalesSettings {
  /// The arrow's angle about its z axis in degrees: x with no coin counted, y with every coin of
  /// the level counted.
  Engine::Vector2 MinMaxArrowAngle{0.0f, 0.0f};
  /// The platform's local height: x with no coin, y with every coin.
  Engine::Vector2 MinMaxPlatformHeight{0.0f, 0.0f};
  /// Rate of the arrow's easing toward its target, per second.
  float RotationSmothness = 1.0f;
  /// Rate of the platform's easing toward its target, per second.
  float MoveSmothness = 1.0f;
  /// Seconds of game time from the count to the end of the scales.
  float DelayBeforeEnd = 1.0f;
  /// The highest multiplier reachable, 1 to 5 (0 counts as 1: no multiplier).
  std::int32_t MaxMultiplier = 5;

  static void Describe(Engine::Fields<ScalesSettings>& f) {
    f.Field("MinMaxArrowAngle", &ScalesSettings::MinMaxArrowAngle)
        .Field("MinMaxPlatformHeight", &ScalesSettings::MinMaxPlatformHeight)
        .Field("RotationSmothness", &ScalesSettings::RotationSmothness)
        .Field("MoveSmothness", &ScalesSettings::MoveSmothness)
        .Field("DelayBeforeEnd", &ScalesSettings::DelayBeforeEnd)
        // 0 would leave the notch arithmetic dividing by zero; above 5 the victory window has no x.
        .Setter<std::int32_t>(
            "MaxMultiplier", [](ScalesSettings& s, std::int32_t value) { s.MaxMultiplier = value; },
            [](std::int32_t value) { return value >= 1 && value <= 5 ? std::string() : std::string("a whole number from 1 to 5"); });
  }
};

}  // namespace Game::Settings
