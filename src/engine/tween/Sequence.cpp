/*
 * Builds a sequence by turning each call into a start time on its time line and handing the tween
 * or callback to the timeline that owns the record. Appending uses the current duration, joining
 * uses the last start, and inserting uses the caller's time. Unlike the plain tween setters, these
 * calls raise an Error on a dead handle.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenTimeline.h"

namespace Engine {

namespace {
TweenTimeline& TimelineOf(TweenTimeline* live) {
  if (!live) throw Error("Sequence: the sequence has finished or was killed");
  return *live;
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  TweenTimeline& timeline = TimelineOf(LiveTimeline());
  timeline.AddChild(*this, tween, timeline.OpenSequence(*this).duration);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  TweenTimeline& timeline = TimelineOf(LiveTimeline());
  timeline.AddChild(*this, tween, timeline.OpenSequence(*this).lastStart);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  TimelineOf(LiveTimeline()).AddChild(*this, tween, atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  detail::TweenRecord& r = TimelineOf(LiveTimeline()).OpenSequence(*this);
  // Only the duration grows and lastStart stays, so a Join after a wait still lines up with the
  // earlier tween. Negative waits count as zero.
  r.duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenTimeline& timeline = TimelineOf(LiveTimeline());
  timeline.AddCallback(*this, std::move(callback), timeline.OpenSequence(*this).duration);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  TimelineOf(LiveTimeline()).AddCallback(*this, std::move(callback), atSeconds);
  return *this;
}

}  // namespace Engine
