/*
 * Runs tweens, delayed calls and sequences from one hook in the frame loop. The factory methods
 * fill a pooled record and return a handle built on its index and generation. Update walks
 * running_ and sends top-level records through Advance to Goto, which captures the start value on
 * first use and then writes the eased value with Apply. A sequence drives its nested records
 * itself through MoveSequence and GotoChild, so Update skips them. Records are looked up by index
 * again after user callbacks, since a callback can create or kill tweens. Killing only marks a
 * record dead; Compact frees the slot later.
 */
#include "engine/tween/TweenTimeline.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRecord.h"

namespace Engine {

using detail::kNoRecord;
using detail::SequenceEntry;
using detail::TweenKind;
using detail::TweenPhase;
using detail::TweenValue;

namespace {

// Durations are floats and game time is a sum of double frame deltas; a microsecond of slack
// keeps a 0.1 s delay from missing the sixth 60 Hz frame over a rounding difference.
constexpr double kSlack = 1e-6;
// A sequence that is much shorter than a frame skips whole passes beyond this many per update.
constexpr int kMaxPassesPerUpdate = 64;

// The timelines alive in one runtime, so that a tween handle can tell a live timeline from a
// destroyed one (or a later one at the same address) without touching it.
struct LiveTimelines {
  // The serial tells two timelines apart when the second was built at the address of the first.
  std::vector<std::pair<const TweenTimeline*, std::uint64_t>> live;
};

// Serials start at 1 and are shared by the whole process. Relaxed order is enough because only
// uniqueness matters, not what other memory a thread sees.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Pack fills unused components with zero, and the As functions read the components back in the
// same order. Blending can therefore treat every kind as four floats: an unused pair blends from 0
// to 0 and stays 0.
TweenValue Pack(float f) { return {{f, 0.0f, 0.0f, 0.0f}}; }
TweenValue Pack(Vector3 v) { return {{v.x, v.y, v.z, 0.0f}}; }
TweenValue Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }
TweenValue Pack(Quaternion q) { return {{q.x, q.y, q.z, q.w}}; }
Vector3 AsVector3(const TweenValue& v) { return {v.v[0], v.v[1], v.v[2]}; }
Color AsColor(const TweenValue& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }
Quaternion AsQuaternion(const TweenValue& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }

// Lands exactly on `to` at the end, whatever the rounding of from + (to - from).
float Blend(float from, float to, float e) { return e == 1.0f ? to : from + (to - from) * e; }

TweenValue BlendAll(const TweenValue& from, const TweenValue& to, float e) {
  TweenValue out;
  for (int c = 0; c < 4; ++c) out.v[c] = Blend(from.v[c], to.v[c], e);
  return out;
}

// Only the components in `axes` move; the others keep the transform's present values.
Vector3 BlendAxes(Vector3 present, const TweenValue& from, const TweenValue& to, float e, std::uint8_t axes) {
  // Bit c stands for component c. With axes = 2, as MoveY passes, only present[1] is blended, and
  // x and z come back as they were given.
  for (int c = 0; c < 3; ++c)
    if (axes & (1u << c)) present[c] = Blend(from.v[c], to.v[c], e);
  return present;
}

// Euler mode blends the three angles as plain numbers, so going from 0 to 720 degrees makes two
// full turns. The quaternion path is unclamped so that an ease above 1 can swing past the target
// and come back.
Quaternion RotationAt(const detail::TweenRecord& r, float e) {
  if (r.eulerMode) return Quaternion::Euler(AsVector3(BlendAll(r.from, r.to, e)));
  if (e == 1.0f) return AsQuaternion(r.to);
  return Quaternion::SlerpUnclamped(AsQuaternion(r.from), AsQuaternion(r.to), e);
}

// A custom curve takes precedence over the named ease. The result may leave the range 0 to 1.
float EasedFraction(const detail::TweenRecord& r, float f) {
  return r.curve ? Easing::Evaluate(*r.curve, f) : Easing::Evaluate(r.ease, f);
}

}  // namespace

// --- lifetime -------------------------------------------------------------------------------

TweenTimeline::TweenTimeline(Runtime& runtime)
    : context_(runtime.context()), loop_(runtime.loop()), serial_(NextSerial()) {
  // The constructor publishes `this` twice, in the live list and in the hook's lambda, and the
  // destructor withdraws both. The object must stay at one address in between.
  context_.Get<LiveTimelines>().live.emplace_back(this, serial_);
  hook_ = loop_.AddHook(FramePhase::Tween, 0, [this] { Update(); });
}

TweenTimeline::~TweenTimeline() {
  // The hook goes first, so the loop can no longer call Update on a timeline that is being torn
  // down.
  loop_.RemoveHook(hook_);
  if (auto* timelines = context_.Find<LiveTimelines>())
    std::erase_if(timelines->live, [this](const auto& entry) { return entry.first == this; });
}

TweenTimeline& TweenTimeline::Current() { return Runtime::Current().Module<TweenTimeline>(); }

// Compares the pointer only by address and never follows it, so it can be asked about a destroyed
// timeline. A match on the address with another serial means a newer timeline lives there, and the
// answer is false. Without a current runtime context nothing counts as live.
bool TweenTimeline::IsLive(const TweenTimeline* timeline, std::uint64_t serial) {
  RuntimeContext* context = RuntimeContext::TryCurrent();
  const LiveTimelines* timelines = context ? context->Find<LiveTimelines>() : nullptr;
  if (!timelines) return false;
  for (const auto& [live, liveSerial] : timelines->live)
    if (live == timeline) return liveSerial == serial;
  return false;
}

// --- making tweens --------------------------------------------------------------------------

std::uint32_t TweenTimeline::Allocate(TweenKind kind) {
  // A freed slot was already reset by Compact, apart from its generation, so both branches yield a
  // record with default fields. The index is appended to running_, which makes creation order the
  // update order.
  std::uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[i];
  if (kind == TweenKind::Sequence && r.entries.capacity() == 0 && !spareEntries_.empty()) {
    r.entries = std::move(spareEntries_.back());  // a finished sequence's storage
    spareEntries_.pop_back();
  }
  r.phase = TweenPhase::Running;
  r.kind = kind;
  // A sequence's ease warps its whole time line, so a default ease taken over here would shift
  // when its children start. A delayed call has no value to ease.
  r.ease = kind == TweenKind::Sequence || kind == TweenKind::Call ? Ease::Linear : defaultEase_;
  r.bornFrame = context_.time().frameCount;
  running_.push_back(i);
  return i;
}

Tween TweenTimeline::HandleOf(std::uint32_t index) { return Tween(this, serial_, index, records_[index].generation); }

// Rejects a handle in two cases: the slot was recycled, which raised its generation, or the record
// is dead but not yet compacted. A handle thus turns inactive at the moment of the kill.
detail::TweenRecord* TweenTimeline::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= records_.size()) return nullptr;
  Record& r = records_[index];
  return r.generation == generation && r.phase == TweenPhase::Running ? &r : nullptr;
}

// The start value is not read here but by Capture, when the tween first plays. A tween with a
// delay therefore starts from wherever the transform is once the delay is over. A negative
// duration becomes 0, which lands on the target in one step. targetKey is the address that Kill
// compares.
Tween TweenTimeline::MakeTransformTween(Transform& transform, TweenKind kind, const TweenValue& to, float duration,
                                        std::uint8_t axes, bool eulerMode) {
  std::uint32_t i = Allocate(kind);
  Record& r = records_[i];
  r.transform = Handle<Transform>(transform);
  r.targetKey = &transform;
  r.to = to;
  r.duration = std::max(duration, 0.0f);
  r.axes = axes;
  r.eulerMode = eulerMode;
  return HandleOf(i);
}

// Either `from` is given and copied now, or it is null and the getter supplies the start value
// when the tween first plays.
Tween TweenTimeline::MakeValueTween(const TweenValue* from, std::function<TweenValue()> getter,
                                    std::function<void(const TweenValue&)> setter, const TweenValue& to,
                                    float duration) {
  std::uint32_t i = Allocate(TweenKind::Value);
  Record& r = records_[i];
  if (from) r.from = *from;
  r.getter = std::move(getter);
  r.setter = std::move(setter);
  r.to = to;
  r.duration = std::max(duration, 0.0f);
  return HandleOf(i);
}

Tween TweenTimeline::Move(Transform& t, Vector3 to, float d) {
  return MakeTransformTween(t, TweenKind::Position, Pack(to), d, 7, false);
}
// The zeros for the other axes are fillers. The mask (1 for x, 2 for y, 4 for z, 7 for all) keeps
// them from reaching the transform.
Tween TweenTimeline::MoveX(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::Position, Pack(Vector3(to, 0, 0)), d, 1, false);
}
Tween TweenTimeline::MoveY(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::Position, Pack(Vector3(0, to, 0)), d, 2, false);
}
Tween TweenTimeline::MoveZ(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::Position, Pack(Vector3(0, 0, to)), d, 4, false);
}
Tween TweenTimeline::LocalMove(Transform& t, Vector3 to, float d) {
  return MakeTransformTween(t, TweenKind::LocalPosition, Pack(to), d, 7, false);
}
Tween TweenTimeline::LocalMoveX(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::LocalPosition, Pack(Vector3(to, 0, 0)), d, 1, false);
}
Tween TweenTimeline::LocalMoveY(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::LocalPosition, Pack(Vector3(0, to, 0)), d, 2, false);
}
Tween TweenTimeline::LocalMoveZ(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::LocalPosition, Pack(Vector3(0, 0, to)), d, 4, false);
}
// FastBeyond360 keeps the angles as numbers, so a target of 720 degrees stays two turns. In the
// other modes the angles become a quaternion at once, where 720 degrees is the same orientation as
// 0 and the number of turns is lost.
Tween TweenTimeline::Rotate(Transform& t, Vector3 eulerTo, float d, RotateMode mode) {
  bool euler = mode == RotateMode::FastBeyond360;
  return MakeTransformTween(t, TweenKind::Rotation, euler ? Pack(eulerTo) : Pack(Quaternion::Euler(eulerTo)), d, 7,
                            euler);
}
// Spherical interpolation and the exact landing on `to` both need a unit quaternion, so the
// caller's value is normalized once here.
Tween TweenTimeline::Rotate(Transform& t, Quaternion to, float d) {
  return MakeTransformTween(t, TweenKind::Rotation, Pack(to.normalized()), d, 7, false);
}
Tween TweenTimeline::LocalRotate(Transform& t, Vector3 eulerTo, float d, RotateMode mode) {
  bool euler = mode == RotateMode::FastBeyond360;
  return MakeTransformTween(t, TweenKind::LocalRotation, euler ? Pack(eulerTo) : Pack(Quaternion::Euler(eulerTo)), d,
                            7, euler);
}
Tween TweenTimeline::LocalRotate(Transform& t, Quaternion to, float d) {
  return MakeTransformTween(t, TweenKind::LocalRotation, Pack(to.normalized()), d, 7, false);
}
Tween TweenTimeline::Scale(Transform& t, Vector3 to, float d) {
  return MakeTransformTween(t, TweenKind::Scale, Pack(to), d, 7, false);
}
Tween TweenTimeline::Scale(Transform& t, float uniformTo, float d) {
  return Scale(t, Vector3(uniformTo, uniformTo, uniformTo), d);
}
Tween TweenTimeline::ScaleX(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::Scale, Pack(Vector3(to, 0, 0)), d, 1, false);
}
Tween TweenTimeline::ScaleY(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::Scale, Pack(Vector3(0, to, 0)), d, 2, false);
}
Tween TweenTimeline::ScaleZ(Transform& t, float to, float d) {
  return MakeTransformTween(t, TweenKind::Scale, Pack(Vector3(0, 0, to)), d, 4, false);
}

namespace {
// Turns a typed setter into one that takes a TweenValue. An empty setter throws while the
// arguments are still being built, before Allocate runs, so a failed call leaves no half-made
// record in running_.
template <typename T>
std::function<void(const TweenValue&)> WrapSetter(std::function<void(T)> setter, T (*unpack)(const TweenValue&)) {
  if (!setter) throw Error("Tween: a value tween needs a setter");
  return [setter = std::move(setter), unpack](const TweenValue& v) { setter(unpack(v)); };
}
// The type T selects the Pack overload, which must match the unpack function given to the setter
// of the same tween.
template <typename T>
std::function<TweenValue()> WrapGetter(std::function<T()> getter) {
  if (!getter) throw Error("Tween: a value tween from a getter needs the getter");
  return [getter = std::move(getter)] { return Pack(getter()); };
}
float AsFloat(const TweenValue& v) { return v.v[0]; }
}  // namespace

Tween TweenTimeline::Value(float from, float to, float d, std::function<void(float)> setter) {
  TweenValue start = Pack(from);
  return MakeValueTween(&start, nullptr, WrapSetter(std::move(setter), &AsFloat), Pack(to), d);
}
Tween TweenTimeline::Value(Vector3 from, Vector3 to, float d, std::function<void(Vector3)> setter) {
  TweenValue start = Pack(from);
  return MakeValueTween(&start, nullptr, WrapSetter(std::move(setter), &AsVector3), Pack(to), d);
}
Tween TweenTimeline::Value(Color from, Color to, float d, std::function<void(Color)> setter) {
  TweenValue start = Pack(from);
  return MakeValueTween(&start, nullptr, WrapSetter(std::move(setter), &AsColor), Pack(to), d);
}
Tween TweenTimeline::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
  return MakeValueTween(nullptr, WrapGetter(std::move(getter)), WrapSetter(std::move(setter), &AsFloat), Pack(to), d);
}
Tween TweenTimeline::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float d) {
  return MakeValueTween(nullptr, WrapGetter(std::move(getter)), WrapSetter(std::move(setter), &AsVector3), Pack(to),
                        d);
}
Tween TweenTimeline::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float d) {
  return MakeValueTween(nullptr, WrapGetter(std::move(getter)), WrapSetter(std::move(setter), &AsColor), Pack(to), d);
}

// The wait is stored as the duration, not the delay: the record plays a pass that applies nothing,
// and reaching its end fires onComplete. With a delay of 0 it is due the first time Update reaches
// it.
Tween TweenTimeline::DelayedCall(float delay, std::function<void()> callback) {
  std::uint32_t i = Allocate(TweenKind::Call);
  Record& r = records_[i];
  r.duration = std::max(delay, 0.0f);
  r.onComplete = std::move(callback);
  return HandleOf(i);
}

Sequence TweenTimeline::CreateSequence() { return Sequence(HandleOf(Allocate(TweenKind::Sequence))); }

// --- stopping -------------------------------------------------------------------------------

int TweenTimeline::Kill(const Object& target, bool complete) {
  // Nested tweens are passed over, because only their sequence may stop them. `n` is read once, so
  // tweens that completion callbacks append during the walk are not killed by this call.
  int count = 0;
  for (std::size_t k = 0, n = running_.size(); k < n; ++k) {
    std::uint32_t i = running_[k];
    const Record& r = records_[i];
    if (r.phase != TweenPhase::Running || r.nested || r.targetKey != &target) continue;
    KillRecord(i, complete);
    ++count;
  }
  return count;
}

// Transform tweens are keyed by the transform and not by its game object, so both keys are
// searched and the counts added.
int TweenTimeline::Kill(const GameObject& target, bool complete) {
  return Kill(static_cast<const Object&>(target), complete) + Kill(static_cast<const Object&>(target.transform()), complete);
}

int TweenTimeline::KillById(int id, bool complete) {
  // 0 is the id a record has by default, so matching it would kill every tween that was given no
  // id.
  if (id == 0) return 0;
  int count = 0;
  for (std::size_t k = 0, n = running_.size(); k < n; ++k) {
    std::uint32_t i = running_[k];
    const Record& r = records_[i];
    if (r.phase != TweenPhase::Running || r.nested || r.id != id) continue;
    KillRecord(i, complete);
    ++count;
  }
  return count;
}

// Drops everything without running completion callbacks. Nested records are in running_ too, so no
// recursion is needed. Compact erases from running_ and resets records, so during an update or a
// Goto it is left to a later Update.
void TweenTimeline::Clear() {
  for (std::uint32_t i : running_) records_[i].phase = TweenPhase::Dead;
  anyDead_ = true;
  if (!updating_ && depth_ == 0) Compact();
}

int TweenTimeline::runningCount() const {
  int count = 0;
  for (std::uint32_t i : running_)
    if (records_[i].phase == TweenPhase::Running && !records_[i].nested) ++count;
  return count;
}

// A busy record is further up the call stack, inside Goto, so completing it here would re-enter
// it. It is only flagged, and its driver acts on the flag when Goto returns.
void TweenTimeline::KillRecord(std::uint32_t i, bool complete) {
  Record& r = records_[i];
  if (r.phase != TweenPhase::Running) return;
  if (r.nested) {
    Log::Warning("tween", "Tween: a tween inside a sequence is driven by its sequence; kill the sequence instead");
    return;
  }
  if (!complete) {
    MarkDead(i);
  } else if (r.busy) {
    r.completeRequested = true;  // finished by whoever is advancing it, once it is safe
  } else {
    CompleteRecord(i);
  }
}

// Jumps to the end of the last pass, skipping what is left of the delay, and then finishes. If the
// target is gone, the record dies without its completion callback.
void TweenTimeline::CompleteRecord(std::uint32_t i) {
  Record& r = records_[i];
  r.completeRequested = false;
  if (!r.targetAlive()) {
    MarkDead(i);
    return;
  }
  if (r.loops < 0) {  // forever: finish the pass it is in
    // Giving an endless tween a finite loop count gives it an end to jump to. With duration 2,
    // delay 1 and elapsed 6 it is 2.5 passes in, so pass is 2, loops becomes 3 and the end lies at
    // 6. Counting the real pass also keeps the direction of a yoyo. A sequence already tracks its
    // pass in seqLoop.
    int pass = r.seqLoop;
    if (r.kind != TweenKind::Sequence && r.duration > 0.0)
      pass = static_cast<int>(std::floor(std::max(r.elapsed - r.delay, 0.0) / r.duration));
    r.loops = pass + 1;
  }
  // depth_ stops a Clear made inside a callback from compacting the record in use, and busy turns
  // a nested complete request into a flag.
  ++depth_;
  r.busy = true;
  bool alive = Goto(i, r.activeSpan());
  records_[i].busy = false;
  --depth_;
  if (!alive) {
    MarkDead(i);
  } else if (records_[i].phase == TweenPhase::Running) {
    Finish(i);
  }
}

// Children die with their sequence, at every depth. The slots stay taken until Compact, so indices
// held by running loops remain valid.
void TweenTimeline::MarkDead(std::uint32_t i) {
  Record& r = records_[i];
  r.phase = TweenPhase::Dead;
  anyDead_ = true;
  for (const SequenceEntry& e : r.entries)
    if (e.child != kNoRecord) MarkDead(e.child);
}

void TweenTimeline::Finish(std::uint32_t i) {
  // Moved to a local first, so the function that is running does not depend on the record's
  // storage.
  std::function<void()> callback = std::move(records_[i].onComplete);
  MarkDead(i);  // reads as inactive inside its own callback
  Call(callback);
}

// An empty callback is skipped. A std::exception is logged and goes no further, so one failing
// callback does not keep the remaining tweens from advancing.
void TweenTimeline::Call(std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("tween", e.what());
  }
}

void TweenTimeline::Compact() {
  if (!anyDead_) return;
  anyDead_ = false;
  // erase_if keeps the order of the survivors, so tweens go on updating in the order they were
  // made.
  std::erase_if(running_, [this](std::uint32_t i) {
    Record& r = records_[i];
    if (r.phase != TweenPhase::Dead) return false;
    // Must be read before the record is reset, which puts the generation back to 1. Raising it
    // from 3 to 4, for example, makes Find refuse each old handle that holds 3, even after the
    // slot is in use again.
    std::uint32_t generation = r.generation + 1;
    // A sequence's entries keep their capacity for the next sequence, whichever slot it takes.
    if (r.entries.capacity() > 0) {
      r.entries.clear();
      spareEntries_.push_back(std::move(r.entries));
    }
    // Assigning a fresh record also releases the callbacks, the curve and the target token the old
    // one held.
    r = Record{};
    r.generation = generation;
    free_.push_back(i);
    return true;
  });
}

// --- playing --------------------------------------------------------------------------------

void TweenTimeline::Update() {
  const TimeState& time = context_.time();
  // Both guards stay up for the whole walk, so a Clear from a callback only marks records.
  // running_ can then grow but not shrink, and positions below `n` stay valid.
  updating_ = true;
  ++depth_;
  // Tweens made by callbacks during this pass sit beyond `n` and start with the next frame.
  for (std::size_t k = 0, n = running_.size(); k < n; ++k) {
    std::uint32_t i = running_[k];
    const Record& r = records_[i];
    if (r.phase != TweenPhase::Running || r.nested) continue;
    // Made earlier in this frame: the frame's time had already passed when it was made.
    double dt = r.bornFrame == time.frameCount ? 0.0 : (r.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    Advance(i, dt);
  }
  --depth_;
  updating_ = false;
  Compact();
}

// Elapsed time includes the delay, while `t` starts at its end. With delay 0.2, duration 0.5 and 2
// loops the span is 1.0; at elapsed 1.25, t is 1.05, so the tween ends and t is set back to 1.0.
void TweenTimeline::Advance(std::uint32_t i, double dt) {
  Record& r = records_[i];
  if (!r.targetAlive()) {
    MarkDead(i);
    return;
  }
  r.elapsed += dt;
  double t = r.elapsed - r.delay;
  if (t < -kSlack) return;  // still waiting out its delay
  double span = r.activeSpan();
  bool ends = r.loops >= 0 && t + kSlack >= span;
  // The final step is given exactly the span, so a long frame does not carry the tween past its
  // end. The max removes a small negative t let through by the slack.
  t = ends ? span : std::max(t, 0.0);
  r.busy = true;
  bool alive = Goto(i, t);
  // Goto may have run callbacks that made new tweens and grew records_, so the record is looked up
  // again instead of using `r`.
  Record& after = records_[i];
  after.busy = false;
  if (!alive) {
    MarkDead(i);  // a target went: stop without effect
  } else if (after.phase != TweenPhase::Running) {
    return;  // a callback killed it
  } else if (after.completeRequested || ends) {
    // A normal end is already at its final value and only needs Finish. A requested completion
    // still has to jump to the end first, which CompleteRecord does.
    if (ends && !after.completeRequested) Finish(i);
    else CompleteRecord(i);
  }
}

// `t` counts from the end of the delay across all passes. False means that a target is gone and
// the caller must drop the tween. True does not promise that the record still runs, since a
// callback may have killed it, so callers check the phase.
bool TweenTimeline::Goto(std::uint32_t i, double t) {
  if (!records_[i].started) {
    if (!Capture(i)) return false;
    if (records_[i].phase != TweenPhase::Running) return true;
  }
  Record& r = records_[i];
  if (r.kind == TweenKind::Sequence) {
    if (!GotoSequence(i, t)) return false;
  } else {
    // A pass of zero length has no fraction to compute, so it goes straight to the end value.
    float f = 1.0f;
    double d = r.duration;
    if (d > 0.0) {
      double passes = t / d;  // whole passes done, and the fraction of the present one
      // At the very end floor would name a pass that does not exist. With duration 2 and 3 loops,
      // t = 6 gives passes = 3, so pass is held at 2 and f becomes 1. Midway, a yoyo at t = 2.5
      // has passes = 1.25, pass 1 and f = 0.25, turned into 0.75 because odd passes run backwards.
      double pass = r.loops >= 0 && t + kSlack >= r.activeSpan() ? r.loops - 1 : std::floor(passes);
      f = static_cast<float>(std::min(passes - pass, 1.0));
      if (r.loopType == LoopType::Yoyo && (static_cast<long long>(pass) & 1)) f = 1.0f - f;
    }
    if (!Apply(i, EasedFraction(r, f))) return false;
  }
  if (records_[i].phase != TweenPhase::Running || !records_[i].onUpdate) return true;
  // The callback runs from a local because growing records_ could otherwise move the function
  // while it executes. It is put back for the next step.
  std::function<void()> callback = std::move(records_[i].onUpdate);
  Call(callback);
  records_[i].onUpdate = std::move(callback);
  return true;
}

bool TweenTimeline::Capture(std::uint32_t i) {
  Record& r = records_[i];
  // Set before the getter runs, so the start value is taken once, even if the getter leads back
  // here. For a sequence this flag also closes it to further building.
  r.started = true;
  Transform* t = IsTransformKind(r.kind) ? r.transform.Get() : nullptr;
  if (IsTransformKind(r.kind) && !t) return false;
  switch (r.kind) {
    case TweenKind::Value:
      if (r.getter) {
        // The getter is used up: later passes replay from the stored start value. If it throws,
        // `value` is still all zeros and the tween starts from there.
        std::function<TweenValue()> getter = std::move(r.getter);
        TweenValue value;
        try {
          value = getter();
        } catch (const std::exception& e) {
          Log::Error("tween", e.what());
        }
        records_[i].from = value;
      }
      break;
    case TweenKind::Position: r.from = Pack(t->position()); break;
    case TweenKind::LocalPosition: r.from = Pack(t->localPosition()); break;
    case TweenKind::Scale: r.from = Pack(t->localScale()); break;
    case TweenKind::Rotation: r.from = r.eulerMode ? Pack(t->eulerAngles()) : Pack(t->rotation()); break;
    case TweenKind::LocalRotation:
      r.from = r.eulerMode ? Pack(t->localEulerAngles()) : Pack(t->localRotation());
      break;
    case TweenKind::Call:
    case TweenKind::Sequence: break;
  }
  return true;
}

// Writes the value for eased fraction `e`, which may lie outside 0 to 1. False is returned only
// when the transform is gone. An exception from a setter is logged and the tween carries on.
bool TweenTimeline::Apply(std::uint32_t i, float e) {
  Record& r = records_[i];
  if (r.kind == TweenKind::Call || r.kind == TweenKind::Sequence) return true;
  if (r.kind == TweenKind::Value) {
    TweenValue value = BlendAll(r.from, r.to, e);
    std::function<void(const TweenValue&)> setter = std::move(r.setter);
    try {
      setter(value);
    } catch (const std::exception& ex) {
      Log::Error("tween", ex.what());
    }
    records_[i].setter = std::move(setter);
    return true;
  }
  // Resolved anew for each write, since the transform can be destroyed between two steps.
  Transform* t = r.transform.Get();
  if (!t) return false;
  switch (r.kind) {
    case TweenKind::Position:
      // With all three axes set every component is overwritten, so the present world position is
      // not needed. A partial mask has to read it to preserve the other axes.
      t->SetPosition(BlendAxes(r.axes == 7 ? Vector3() : t->position(), r.from, r.to, e, r.axes));
      break;
    case TweenKind::LocalPosition:
      t->SetLocalPosition(BlendAxes(t->localPosition(), r.from, r.to, e, r.axes));
      break;
    case TweenKind::Scale: t->SetLocalScale(BlendAxes(t->localScale(), r.from, r.to, e, r.axes)); break;
    case TweenKind::Rotation: t->SetRotation(RotationAt(r, e)); break;
    case TweenKind::LocalRotation: t->SetLocalRotation(RotationAt(r, e)); break;
    default: break;
  }
  return true;
}

// --- sequences ------------------------------------------------------------------------------

double TweenTimeline::SequencePos(const Record& r, double fraction) const {
  float eased = EasedFraction(r, static_cast<float>(fraction));
  return r.duration * std::clamp(static_cast<double>(eased), 0.0, 1.0);
}

bool TweenTimeline::GotoSequence(std::uint32_t i, double t) {
  Record& r = records_[i];
  double d = r.duration;
  // A sequence of no length has no passes to divide by. Moving to 0 from the initial -1 still
  // reaches the entries placed at 0, once.
  if (d <= 0.0) return MoveSequence(i, 0.0);
  int pass;
  double within;
  // With duration 2, t = 5 gives pass 2 and within 1. At the end of the last pass the head stays
  // at the end of that pass, where floor would have begun another.
  if (r.loops >= 0 && t + kSlack >= r.activeSpan()) {
    pass = r.loops - 1;
    within = d;
  } else {
    pass = static_cast<int>(std::floor(t / d));
    within = t - pass * d;
  }
  // Play out each pass that ended since the last update, then start the next.
  for (int walked = 0; records_[i].seqLoop < pass; ++walked) {
    Record& cur = records_[i];
    if (walked == kMaxPassesPerUpdate) {  // skip passes nobody could see, keeping the direction
      int skip = pass - cur.seqLoop;
      // In a restart loop the skipped passes are alike, so all can go. Otherwise an even number is
      // dropped, because the play head stands at the end where the next pass must begin. For
      // example, with seqLoop 64 and pass 101, skip is 37, 36 are dropped, and pass 100 is still
      // played.
      cur.seqLoop += cur.loopType == LoopType::Restart ? skip : skip - skip % 2;
      if (cur.seqLoop == pass) break;
    }
    bool backwards = cur.loopType == LoopType::Yoyo && cur.seqLoop % 2 == 1;
    // Going to the end of the old pass before the next one begins makes its remaining callbacks
    // and completions fire, even when the frame was longer than the pass.
    if (!MoveSequence(i, SequencePos(cur, backwards ? 0.0 : 1.0))) return false;
    if (records_[i].phase != TweenPhase::Running) return true;
    ++records_[i].seqLoop;
    // A restart puts the head back before 0, so entries at 0 fire again. A yoyo leaves it where it
    // is and turns round.
    if (records_[i].loopType == LoopType::Restart && !RewindSequence(i)) return false;
    if (records_[i].phase != TweenPhase::Running) return true;
  }
  Record& now = records_[i];
  double f = within / d;
  if (now.loopType == LoopType::Yoyo && pass % 2 == 1) f = 1.0 - f;
  return MoveSequence(i, SequencePos(now, f));
}

// Moves the play head from seqPos to `pos` and brings the entries in between up to date. The entry
// count can be read once because a started sequence takes no new entries. The phase is checked
// between entries, as a callback may kill the sequence.
bool TweenTimeline::MoveSequence(std::uint32_t i, double pos) {
  const double cur = records_[i].seqPos;
  const std::size_t count = records_[i].entries.size();
  auto running = [&] { return records_[i].phase == TweenPhase::Running; };
  if (pos >= cur) {
    for (std::size_t k = 0; k < count && running(); ++k) {
      SequenceEntry& e = records_[i].entries[k];
      if (e.child == kNoRecord) {
        // Fires when the head crosses the start, and only on that move: the two slack tests are
        // complementary. A callback at 1.0 fires on the move from 0.98 to 1.01 and not on the next
        // one. The initial -1 lets an entry at 0 be crossed.
        if (cur + kSlack < e.start && pos + kSlack >= e.start) {
          std::function<void()> callback = std::move(e.callback);
          Call(callback);
          records_[i].entries[k].callback = std::move(callback);
        }
        continue;
      }
      double end = e.start + e.span;
      if (pos + kSlack < e.start || cur + kSlack >= end) continue;
      // A child that ended within this step is sent exactly to its span, so it gets its final
      // value even if the head jumped well past it.
      double local = pos + kSlack >= end ? e.span : std::max(pos - e.start, 0.0);
      std::uint32_t child = e.child;
      if (!GotoChild(child, local)) return false;
      SequenceEntry& reached = records_[i].entries[k];
      // `done` limits the completion to one per pass, until a rewind clears it.
      if (!running() || local < reached.span || reached.done) continue;
      reached.done = true;
      records_[child].finishedInParent = true;
      std::function<void()> callback = std::move(records_[child].onComplete);
      Call(callback);
      records_[child].onComplete = std::move(callback);  // again after a restart
    }
  } else {
    // Playing back (a yoyo pass or an overshooting ease): tweens rewind, nothing is called.
    for (std::size_t k = count; k-- > 0 && running();) {
      SequenceEntry& e = records_[i].entries[k];
      if (e.child == kNoRecord || pos >= e.start + e.span || cur <= e.start) continue;
      double local = std::max(pos - e.start, 0.0);
      std::uint32_t child = e.child;
      if (!GotoChild(child, local)) return false;
      // The child is no longer at its end, so it may complete again when the head next moves
      // forward.
      if (local < records_[i].entries[k].span) {
        records_[i].entries[k].done = false;
        records_[child].finishedInParent = false;
      }
    }
  }
  records_[i].seqPos = pos;
  return true;
}

// Puts started children back to their start values, last to first, so the earliest writer of a
// shared property wins. Children that never started have changed nothing and are left alone. Their
// `started` flags stay set, so the next pass replays from the same captured values.
bool TweenTimeline::RewindSequence(std::uint32_t i) {
  for (std::size_t k = records_[i].entries.size(); k-- > 0;) {
    std::uint32_t child = records_[i].entries[k].child;
    if (child == kNoRecord) continue;
    if (records_[child].kind == TweenKind::Sequence) {
      if (!RewindSequence(child)) return false;
    } else if (records_[child].started && !GotoChild(child, 0.0)) {
      return false;
    }
    if (records_[i].phase != TweenPhase::Running) return true;
    records_[i].entries[k].done = false;
    records_[child].finishedInParent = false;
  }
  records_[i].seqPos = -1.0;
  return true;
}

bool TweenTimeline::GotoChild(std::uint32_t child, double local) {
  Record& c = records_[child];
  if (!c.targetAlive()) return false;
  double t = local - c.delay;
  if (t < 0.0) {
    if (!c.started) return true;
    t = 0.0;
  }
  // The span was stored as delay plus active time, so taking the delay off again can exceed the
  // active time by a rounding error.
  return Goto(child, std::min(t, c.activeSpan()));
}

// --- building sequences ---------------------------------------------------------------------

detail::TweenRecord& TweenTimeline::OpenSequence(const Sequence& sequence) {
  Record* r = sequence.Record();
  if (!r || r->kind != TweenKind::Sequence) throw Error("Sequence: the sequence has finished or was killed");
  if (r->started || r->nested) throw Error("Sequence: a sequence can be built only before it starts");
  return *r;
}

// All checks come before the first change, so an exception leaves both the sequence and the tween
// as they were.
void TweenTimeline::AddChild(const Sequence& sequence, Tween tween, double at) {
  Record& s = OpenSequence(sequence);
  // A record index means something only within its own timeline, so tweens from another one are
  // turned away.
  Record* c = tween.LiveTimeline() == this ? tween.Record() : nullptr;
  if (!c) throw Error("Sequence: the tween to add has finished, was killed or belongs to another timeline");
  if (tween.index_ == sequence.index_) throw Error("Sequence: a sequence cannot contain itself");
  if (c->nested) throw Error("Sequence: the tween is already in a sequence");
  // Elapsed time alone also counts as started: part of the delay would already be used up.
  if (c->started || c->elapsed > 0.0) throw Error("Sequence: the tween has already started");
  if (c->loops < 0) throw Error("Sequence: a tween that loops forever cannot join a sequence");
  if (c->kind == TweenKind::Sequence && c->loops != 1) throw Error("Sequence: a looping sequence cannot join a sequence");
  at = std::max(at, 0.0);
  SequenceEntry entry;
  entry.child = tween.index_;
  entry.start = at;
  // The span is fixed here from the child's present delay, duration and loops. Delay 0.5, duration
  // 1 and 2 loops give 2.5, so adding the tween at 2 makes the sequence at least 4.5 long.
  entry.span = c->delay + c->activeSpan();
  // From here on Update and the Kill functions skip the child, although it stays in running_, and
  // the sequence advances it.
  c->nested = true;
  c->parent = sequence.index_;
  s.duration = std::max(s.duration, at + entry.span);
  s.lastStart = at;
  // upper_bound inserts after entries with the same start, so entries at equal times play in the
  // order they were added.
  auto pos = std::upper_bound(s.entries.begin(), s.entries.end(), at,
                              [](double t, const SequenceEntry& e) { return t < e.start; });
  s.entries.insert(pos, std::move(entry));
}

// The entry keeps the default kNoRecord as its child, which is how MoveSequence recognises a
// callback. lastStart is not touched, so a callback does not change where a joined tween goes.
void TweenTimeline::AddCallback(const Sequence& sequence, std::function<void()> callback, double at) {
  Record& s = OpenSequence(sequence);
  at = std::max(at, 0.0);
  SequenceEntry entry;
  entry.start = at;
  entry.callback = std::move(callback);
  // A callback beyond the last tween lengthens the sequence; otherwise the play head would stop
  // before reaching it.
  s.duration = std::max(s.duration, at);
  auto pos = std::upper_bound(s.entries.begin(), s.entries.end(), at,
                              [](double t, const SequenceEntry& e) { return t < e.start; });
  s.entries.insert(pos, std::move(entry));
}

}  // namespace Engine
