/*
 * Resolves a copyable handle to its record in the timeline and edits that record. Each operation
 * looks the record up afresh, so a handle may outlive its tween or its timeline and then simply
 * does nothing. Delay and loops are accepted only before the tween starts or joins a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Error.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenTimeline.h"

namespace Engine {

// The address and serial are checked before the pointer is followed, since the timeline may
// already be gone.
TweenTimeline* Tween::LiveTimeline() const {
  return timeline_ && TweenTimeline::IsLive(timeline_, serial_) ? timeline_ : nullptr;
}

detail::TweenRecord* Tween::Record() const {
  TweenTimeline* timeline = LiveTimeline();
  return timeline ? timeline->Find(index_, generation_) : nullptr;
}

bool Tween::isActive() const {
  const detail::TweenRecord* r = Record();
  return r && !r->finishedInParent;
}

float Tween::duration() const {
  const detail::TweenRecord* r = Record();
  return r ? static_cast<float>(r->duration) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
  if (detail::TweenRecord* r = Record()) {
    r->ease = ease;
    // Drops an earlier curve, so the ease set last is the only shape left.
    r->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  // The record holds its own copy, so later edits to the caller's curve do not reach the tween.
  if (detail::TweenRecord* r = Record()) r->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

namespace {
void RequireUnstarted(const detail::TweenRecord& r, const char* what) {
  if (r.started || r.nested)
    throw Error(std::string("Tween: ") + what + " must be set before the tween starts or joins a sequence");
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
  if (detail::TweenRecord* r = Record()) {
    RequireUnstarted(*r, "SetDelay");
    r->delay = std::max(seconds, 0.0f);
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (detail::TweenRecord* r = Record()) {
    RequireUnstarted(*r, "SetLoops");
    // Any negative count means forever and 0 plays once: -5 becomes -1, 0 becomes 1, 3 stays 3.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (detail::TweenRecord* r = Record()) r->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(int id) {
  if (detail::TweenRecord* r = Record()) r->id = id;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (detail::TweenRecord* r = Record()) {
    r->targetKey = &target;
    r->targetToken = target.lifeToken();
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (detail::TweenRecord* r = Record()) r->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (detail::TweenRecord* r = Record()) r->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  // KillRecord receives only the slot index, so Record must first confirm the generation;
  // otherwise a stale handle could stop a later tween in the same slot.
  if (Record()) timeline_->KillRecord(index_, complete);
}

}  // namespace Engine
