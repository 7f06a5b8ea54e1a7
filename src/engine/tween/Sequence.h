#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

/// A tween made of other tweens and callbacks placed on its own time line. Build it in the
/// frame it is made, before it starts (TweenTimeline::CreateSequence); a tween joins at most
/// one sequence, before it starts, and is driven by it from then on. A tween added to a sequence
/// takes its start value when its turn comes, so two appended moves run one after the other.
/// Building a sequence that has started, or adding a tween that has started, raises an Error.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Places `tween` at the current end of the sequence.
  Sequence& Append(Tween tween);
  /// Places `tween` at the start of the last appended or inserted tween (to run alongside it).
  Sequence& Join(Tween tween);
  /// Places `tween` `atSeconds` after the sequence starts.
  Sequence& Insert(float atSeconds, Tween tween);
  /// Lengthens the sequence by `seconds` of waiting.
  Sequence& AppendInterval(float seconds);
  /// Runs `callback` at the current end of the sequence.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Runs `callback` `atSeconds` after the sequence starts.
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend class TweenTimeline;
  explicit Sequence(Tween tween) : Tween(tween) {}
};

}  // namespace Engine
