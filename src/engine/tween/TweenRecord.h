#pragma once
// Internal to the tween module: the flat record behind each Tween handle.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace Engine::detail {

inline constexpr std::uint32_t kNoRecord = 0xFFFFFFFFu;

/// Up to four floats: a float, a Vector3, a Color, a quaternion or Euler angles.
struct TweenValue {
  float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

enum class TweenKind : std::uint8_t {
  Call,           // a delayed call: nothing to apply, its completion is the point
  Value,          // a value handed to a setter
  Position,       // world position
  LocalPosition,
  Rotation,       // world rotation
  LocalRotation,
  Scale,          // local scale
  Sequence,
};

enum class TweenPhase : std::uint8_t { Free, Running, Dead };

inline bool IsTransformKind(TweenKind k) { return k >= TweenKind::Position && k <= TweenKind::Scale; }

/// One thing placed on a sequence's time line: a child tween or a callback.
struct SequenceEntry {
  std::uint32_t child = kNoRecord;  // record index; kNoRecord for a callback
  double start = 0.0;
  double span = 0.0;  // the child's delay plus all its passes
  bool done = false;  // the child reached its end in the current pass
  std::function<void()> callback;
};

struct TweenRecord {
  std::uint32_t generation = 1;
  TweenPhase phase = TweenPhase::Free;
  TweenKind kind = TweenKind::Call;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  std::uint8_t axes = 7;         // bit per component a transform tween writes (x, y, z)
  bool eulerMode = false;        // rotation through Euler angles (RotateMode::FastBeyond360)
  bool unscaled = false;
  bool started = false;          // start values taken
  bool nested = false;           // driven by the sequence `parent`
  bool finishedInParent = false; // a nested tween that reached its end
  bool busy = false;             // being advanced right now (guards re-entrant completes)
  bool completeRequested = false;
  int loops = 1;                 // -1: forever
  int id = 0;
  float delay = 0.0f;
  double duration = 0.0;         // one pass; for a sequence the length of its time line
  double elapsed = 0.0;          // seconds counted since it was made (top level only)
  long bornFrame = 0;
  std::uint32_t parent = kNoRecord;

  // Sequences: where the play head is, and where Join places the next tween.
  int seqLoop = 0;
  double seqPos = -1.0;  // -1: before the start of the pass
  double lastStart = 0.0;

  TweenValue from, to;
  Handle<Transform> transform;
  const void* targetKey = nullptr;
  std::shared_ptr<LifeToken> targetToken;
  std::shared_ptr<const AnimationCurve> curve;
  std::function<void(const TweenValue&)> setter;
  std::function<TweenValue()> getter;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::vector<SequenceEntry> entries;

  bool targetAlive() const {
    if (targetToken && !targetToken->alive) return false;
    return !IsTransformKind(kind) || transform;
  }
  /// Time from the end of the delay to the end of the last pass (forever-looping: one pass).
  double activeSpan() const { return duration * (loops < 0 ? 1 : loops); }
};

}  // namespace Engine::detail
