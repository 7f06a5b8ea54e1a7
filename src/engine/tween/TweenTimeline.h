#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class GameObject;
class Object;
class Runtime;
class RuntimeContext;
class Transform;
namespace detail {
struct SequenceEntry;
struct TweenRecord;
struct TweenValue;
enum class TweenKind : std::uint8_t;
}  // namespace detail

/// The runtime's tweens and one-shot delayed calls, advanced once a frame in the frame loop's
/// Tween phase (after LateUpdate) by game time, or by unscaled time for tweens that ask.
///
/// Get it with TweenTimeline::Current() or Runtime::Module<TweenTimeline>(); it must not outlive
/// the runtime it was made from, and its tween handles answer only while that runtime is
/// current (to another runtime they read as finished). Time counts from
/// the moment a tween is made: one made during a frame's Update has its first update in the
/// same frame's Tween phase with no time passed (so a tween of duration 0 completes there),
/// one made in a callback during the Tween phase starts with the next frame.
///
/// Transform tweens take their start value from the transform when they start (after their
/// delay) and are bound to it: once it is destroyed they stop without effect. Callbacks
/// (OnComplete, OnUpdate, setters, sequence callbacks) may make, kill and complete tweens; an
/// Error raised in one is logged and the timeline carries on. Records live in one flat pool
/// that is reused, so a frame of running tweens allocates nothing. Frame thread only.
class TweenTimeline {
 public:
  explicit TweenTimeline(Runtime& runtime);
  ~TweenTimeline();
  TweenTimeline(const TweenTimeline&) = delete;
  TweenTimeline& operator=(const TweenTimeline&) = delete;

  /// The current runtime's timeline, made on first use.
  static TweenTimeline& Current();

  // Transform tweens, from the value when the tween starts to `to` over `duration` seconds.
  Tween Move(Transform& transform, Vector3 to, float duration);
  Tween MoveX(Transform& transform, float to, float duration);
  Tween MoveY(Transform& transform, float to, float duration);
  Tween MoveZ(Transform& transform, float to, float duration);
  Tween LocalMove(Transform& transform, Vector3 to, float duration);
  Tween LocalMoveX(Transform& transform, float to, float duration);
  Tween LocalMoveY(Transform& transform, float to, float duration);
  Tween LocalMoveZ(Transform& transform, float to, float duration);
  /// World rotation to Euler angles (degrees).
  Tween Rotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  Tween Rotate(Transform& transform, Quaternion to, float duration);
  Tween LocalRotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(Transform& transform, Quaternion to, float duration);
  /// Local scale.
  Tween Scale(Transform& transform, Vector3 to, float duration);
  Tween Scale(Transform& transform, float uniformTo, float duration);
  Tween ScaleX(Transform& transform, float to, float duration);
  Tween ScaleY(Transform& transform, float to, float duration);
  Tween ScaleZ(Transform& transform, float to, float duration);

  // Value tweens: `setter` receives every value from `from` to `to`.
  Tween Value(float from, float to, float duration, std::function<void(float)> setter);
  Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter);
  Tween Value(Color from, Color to, float duration, std::function<void(Color)> setter);
  // The same, starting from `getter`'s value when the tween starts.
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

  /// Runs `callback` once, `delay` seconds of game time from now: a tween of `delay` seconds
  /// whose completion is the call (OnComplete replaces it). Bind it to an object with SetTarget
  /// so that it never runs once that object is gone; Clear drops it.
  Tween DelayedCall(float delay, std::function<void()> callback);
  /// An empty sequence to fill before it starts.
  Sequence CreateSequence();

  /// Kills the top-level tweens bound to `target` (see Tween::Kill); returns how many.
  int Kill(const Object& target, bool complete = false);
  /// The same for a game object: its own tweens and those of its transform.
  int Kill(const GameObject& target, bool complete = false);
  /// Kills the top-level tweens with this id; returns how many.
  int KillById(int id, bool complete = false);
  /// Stops every tween and pending delayed call at once, without completing any.
  void Clear();

  /// Top-level tweens, delayed calls and sequences still running.
  int runningCount() const;

  /// The ease of tweens that set none (OutQuad unless changed).
  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

 private:
  friend class Tween;
  friend class Sequence;
  using Record = detail::TweenRecord;

  static bool IsLive(const TweenTimeline* timeline, std::uint64_t serial);

  // Making and finding records.
  std::uint32_t Allocate(detail::TweenKind kind);
  Tween HandleOf(std::uint32_t index);
  Record* Find(std::uint32_t index, std::uint32_t generation);
  Tween MakeTransformTween(Transform& transform, detail::TweenKind kind, const detail::TweenValue& to, float duration,
                           std::uint8_t axes, bool eulerMode);
  Tween MakeValueTween(const detail::TweenValue* from, std::function<detail::TweenValue()> getter,
                       std::function<void(const detail::TweenValue&)> setter, const detail::TweenValue& to,
                       float duration);

  // Playing. Each returns false when a target is gone (the tween then stops without effect).
  void Update();
  void Advance(std::uint32_t i, double dt);
  void KillRecord(std::uint32_t i, bool complete);
  void CompleteRecord(std::uint32_t i);
  bool Goto(std::uint32_t i, double t);
  bool GotoSequence(std::uint32_t i, double t);
  bool MoveSequence(std::uint32_t i, double pos);
  bool RewindSequence(std::uint32_t i);
  bool GotoChild(std::uint32_t child, double local);
  bool Capture(std::uint32_t i);
  bool Apply(std::uint32_t i, float eased);
  void Finish(std::uint32_t i);
  void MarkDead(std::uint32_t i);
  void Compact();
  void Call(std::function<void()>& callback);
  double SequencePos(const Record& r, double fraction) const;

  // Building sequences (through Sequence).
  Record& OpenSequence(const Sequence& sequence);
  void AddChild(const Sequence& sequence, Tween tween, double at);
  void AddCallback(const Sequence& sequence, std::function<void()> callback, double at);

  RuntimeContext& context_;
  FrameLoop& loop_;
  FrameLoop::HookId hook_ = 0;
  std::uint64_t serial_;
  std::vector<Record> records_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> running_;  // records in the order they were made
  std::vector<std::vector<detail::SequenceEntry>> spareEntries_;  // emptied entry lists of dead sequences
  bool updating_ = false;  // inside Update's pass
  int depth_ = 0;          // passes and completions in progress; slots are freed only at 0
  bool anyDead_ = false;   // something to compact
  Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace Engine
