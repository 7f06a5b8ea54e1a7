#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace Game::Settings {

/// One moment's sound: a WAV file under the assets folder and how loud it plays.
struct SoundClip {
  std::string Clip;     // e.g. "sounds/coin.wav"; empty for no sound
  float Volume = 1.0f;  // 0..1

  static void Describe(Engine::Fields<SoundClip>& f) {
    f.Field("Clip", &SoundClip::Clip)
        .Setter<float>(
            "Volume", [](SoundClip& c, float v) { c.Volume = v; },
            [](float v) { return v >= 0.0f && v <= 1.0f ? std::string() : std::string("a volume from 0 to 1"); });
  }
};

/// Which sound each moment of the game makes (a designer data asset, "SoundSettings"): a press
/// of a button, a pickup, a cut of the stick, a coin, a vault, each coin the finish scales
/// count, a won and a lost level, and the music under it all. The scales' count plays its
/// clip once per counted coin, `ScalesCountInterval` seconds apart, each `ScalesPitchStep`
/// times higher than the one before, up to `ScalesPitchSteps` different pitches.
struct SoundSettings {
  SoundClip Press, Pickup, Cut, Coin, Vault, ScalesCount, Victory, Loss, Music;
  float ScalesPitchStep = 1.06f;
  std::int32_t ScalesPitchSteps = 8;
  float ScalesCountInterval = 0.08f;

  static void Describe(Engine::Fields<SoundSettings>& f) {
    f.Field("Press", &SoundSettings::Press)
        .Field("Pickup", &SoundSettings::Pickup)
        .Field("Cut", &SoundSettings::Cut)
        .Field("Coin", &SoundSettings::Coin)
        .Field("Vault", &SoundSettings::Vault)
        .Field("ScalesCount", &SoundSettings::ScalesCount)
        .Field("Victory", &SoundSettings::Victory)
        .Field("Loss", &SoundSettings::Loss)
        .Field("Music", &SoundSettings::Music)
        // Each step is a copy of the clip made at load: a few, at pitches a listener still hears
        // as the same bell.
        .Setter<float>(
            "ScalesPitchStep", [](SoundSettings& s, float v) { s.ScalesPitchStep = v; },
            [](float v) { return v >= 0.5f && v <= 2.0f ? std::string() : std::string("a pitch ratio from 0.5 to 2"); })
        .Setter<std::int32_t>(
            "ScalesPitchSteps", [](SoundSettings& s, std::int32_t v) { s.ScalesPitchSteps = v; },
            [](std::int32_t v) { return v >= 1 && v <= 16 ? std::string() : std::string("a whole number from 1 to 16"); })
        .Setter<float>(
            "ScalesCountInterval", [](SoundSettings& s, float v) { s.ScalesCountInterval = v; },
            [](float v) { return v >= 0.01f && v <= 1.0f ? std::string() : std::string("seconds from 0.01 to 1"); });
  }
};

}  // namespace Game::Settings
