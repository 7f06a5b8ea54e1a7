#pragma once
#include "services/analytics/EventBuffer.h"
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

/// Replays a buffer through a network once that network can send.
class EventFlusher {
 public:
  /// `network.Track` for every buffered event in order, then empties the buffer. The items are
  /// taken out first, so a Track that buffers again (the network still not ready) keeps its
  /// event for the next flush instead of looping over it.
  void FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network);
};

}  // namespace Analytics
