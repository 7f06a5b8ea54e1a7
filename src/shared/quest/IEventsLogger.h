#pragma once
#include <cstdint>

#include "shared/quest/EventType.h"

namespace QuorlinCommon::Quest {

/// The game's one way to report an event to the quests: achievements count first, then daily
/// tasks. Frame thread.
class IEventsLogger {
 public:
  virtual ~IEventsLogger() = default;
  /// One more for the first achievement of the type and every daily task of the type; raises
  /// "Not found achievement data from trigger : <type>" (nothing counted) when the type has no
  /// achievement.
  virtual void LogEvent(EventType eventType) = 0;
  /// One more for every achievement and daily task of the type whose parameters list `parameter`.
  virtual void LogEventWithParameter(EventType eventType, std::int32_t parameter) = 0;
  /// As LogEvent with `value` in place of one (it replaces the progress of Rewrite tasks).
  virtual void LogEventWithValue(EventType eventType, std::int32_t value) = 0;
};

}  // namespace QuorlinCommon::Quest
