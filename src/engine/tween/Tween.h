#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace Engine {

class AnimationCurve;
class Object;
class TweenTimeline;
namespace detail {
struct TweenRecord;
}

/// How a looping tween starts its next pass: from the start again, or back the way it came.
enum class LoopType : std::uint8_t { Restart, Yoyo };

/// How a rotation tween given in Euler angles turns: Fast takes the shortest way to the target
/// orientation; FastBeyond360 turns through the Euler angles as written (0 to 360 spins once).
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

/// A small copyable handle to one tween, delayed call or sequence of a TweenTimeline.
///
/// It reads as inactive once the tween has finished or was killed, once its target was
/// destroyed, and once its timeline is gone; every operation on an inactive handle does nothing.
/// Setters return the handle, so a tween is configured where it is made:
///   timeline.Move(t, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
/// Frame thread only.
class Tween {
 public:
  Tween() = default;

  /// True while the tween is waiting out its delay or playing.
  bool isActive() const;
  /// Seconds of one pass, without delay and loops (0 for an inactive handle).
  float duration() const;

  /// The shape of the tween (the timeline's default ease unless set; sequences: Linear).
  Tween& SetEase(Ease ease);
  /// A designer curve as the shape, spanning the curve's keyed time range.
  Tween& SetEase(const AnimationCurve& curve);
  /// Seconds of game time to wait before starting. Set it before the tween starts.
  Tween& SetDelay(float seconds);
  /// Plays `loops` passes (-1: forever). Set it before the tween starts.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Counts unscaled time instead of game time (ignores the time scale).
  Tween& SetUnscaled(bool unscaled = true);
  /// An id the timeline can kill by (KillById).
  Tween& SetId(int id);
  /// Binds the tween to `target`: killable by it, and stopped without effect once it is
  /// destroyed. Transform tweens are bound to their transform already; binding one to another
  /// object makes it killable by that object instead (it still stops with its transform).
  Tween& SetTarget(const Object& target);
  /// Runs once when the tween finishes, or when it is completed by Kill(true).
  Tween& OnComplete(std::function<void()> callback);
  /// Runs after every update that moved the tween.
  Tween& OnUpdate(std::function<void()> callback);

  /// Stops the tween. With `complete` it first jumps to its end (a looping-forever tween to the
  /// end of its current pass) and runs OnComplete; without, it stays where it is, silently.
  /// Tweens inside a sequence are driven by their sequence and cannot be stopped on their own.
  void Kill(bool complete = false);
  /// Kill(true).
  void Complete() { Kill(true); }

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenTimeline;
  Tween(TweenTimeline* timeline, std::uint64_t serial, std::uint32_t index, std::uint32_t generation)
      : timeline_(timeline), serial_(serial), index_(index), generation_(generation) {}
  /// The timeline and record behind the handle, or null when the handle is stale.
  TweenTimeline* LiveTimeline() const;
  detail::TweenRecord* Record() const;

  TweenTimeline* timeline_ = nullptr;
  std::uint64_t serial_ = 0;  // tells this timeline from a later one at the same address
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // tells this tween from a later one in the same slot
};

}  // namespace Engine
