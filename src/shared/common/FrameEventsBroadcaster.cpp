/*
 * Passes each container callback on to the observer list of the same name.
 */
#include "shared/common/FrameEventsBroadcaster.h"

namespace QuorlinCommon::Common {

namespace {
// Skips the call on an empty list, so a tick nobody observes ends at the count.
void RaiseIfObserved(const Engine::Event<>& list) {
  if (list.Count() > 0) list();
}
}  // namespace

void FrameEventsBroadcaster::Tick() { RaiseIfObserved(OnTick); }
void FrameEventsBroadcaster::LateTick() { RaiseIfObserved(OnLateTick); }
void FrameEventsBroadcaster::FixedTick() { RaiseIfObserved(OnFixedTick); }
void FrameEventsBroadcaster::Dispose() { RaiseIfObserved(OnDispose); }

}  // namespace QuorlinCommon::Common
