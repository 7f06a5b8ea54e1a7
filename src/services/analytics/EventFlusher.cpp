/*
 * Replays buffered events from a copy, since a Track that adds to the same buffer would otherwise
 * invalidate the loop's iterators.
 */
#include "services/analytics/EventFlusher.h"

#include <vector>

namespace Analytics {

void EventFlusher::FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network) {
  const std::vector<HolderItem> items = buffer.Buffer();
  buffer.ClearBuffer();
  for (const HolderItem& item : items) network.Track(item.EventName, item.Parameters);
}

}  // namespace Analytics
