#pragma once
#include "engine/platform/HapticTypes.h"
#include "engine/tween/Tween.h"

namespace Common {

/// The game's haptic feedback with a rate limit: at most one pattern per 0.1 s of game time, so
/// several coins taken in the same instant give a single pulse. Used by coin pickups, the
/// character's deaths and pickups and the start of a vault. Frame thread only.
class VibrationDecorator {
 public:
  /// Seconds of game time after a pattern during which further requests are dropped.
  static constexpr float COOLDOWN = 0.1f;

  /// True when the next Haptic plays (true at start).
  static inline bool canVibrate = true;

  /// Plays `hapticTypes` through Engine::Haptics unless another pattern played less than
  /// COOLDOWN ago; then a delayed call on the tween timeline allows the next one.
  static void Haptic(Engine::HapticTypes hapticTypes);

 private:
  // The pending delayed call that re-allows haptics. Should the timeline drop it (a cleared
  // timeline, a runtime torn down), haptics are allowed again instead of staying off for good.
  static inline Engine::Tween cooldown_;
};

}  // namespace Common
