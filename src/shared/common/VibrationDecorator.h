#pragma once
#include "engine/platform/HapticTypes.h"
#include "engine/tween/Tween.h"

namespace Common {

/// The game's haptic feedback with a rate limit: at most one pattern per 0.1 s of game time, so
/// several coins taken in the same instant give a single pulse. Used by coin pickups, the
/// character's deaths and pickups and the start of a vault. The limit is kept per engine
/// runtime (two games in one process do not silence each other). Frame thread only.
class VibrationDecorator {
 public:
  /// Seconds of game time after a pattern during which further requests are dropped.
  static constexpr float COOLDOWN = 0.1f;

  /// The current runtime's flag, read and written like a plain bool.
  struct CurrentFlag {
    operator bool() const;  // NOLINT(google-explicit-constructor): reads as the flag it stands for
    const CurrentFlag& operator=(bool value) const;
  };
  /// True when the next Haptic plays (true at start).
  static constexpr CurrentFlag canVibrate{};

  /// Plays `hapticTypes` through Engine::Haptics unless another pattern played less than
  /// COOLDOWN ago; then a delayed call on the tween timeline allows the next one.
  static void Haptic(Engine::HapticTypes hapticTypes);

  /// One runtime's rate limit.
  struct State {
    bool canVibrate = true;
    // The pending delayed call that re-allows haptics. Should the timeline drop it (a cleared
    // timeline), haptics are allowed again instead of staying off for good.
    Engine::Tween cooldown;
  };
  static State& state();
};

}  // namespace Common
