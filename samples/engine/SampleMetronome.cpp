#include "samples/engine/SampleMetronome.h"

#include "engine/core/DelayTask.h"
#include "engine/tween/TweenTimeline.h"

namespace Sample {

void SampleMetronome::Initialize() {
  Engine::TweenTimeline::Current().DelayedCall(settings_.delayedCallAt, [this] { ++delayedCalls_; });
  // The worker thread only joins the list; the frame thread runs it.
  realTimeCall_ = Engine::DelayTask(settings_.realTimeCallAt, [this] {
    pending_.Join([this] { ++realTimeCalls_; });
  });
}

void SampleMetronome::Tick() {
  ++ticks_;
  if (pending_.Count() == 0) return;
  pending_.Invoke();
  pending_.Clear();
}

void SampleMetronome::Dispose() { realTimeCall_.Cancel(); }

}  // namespace Sample
