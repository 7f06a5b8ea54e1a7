/*
 * Tallies recorded pulses of one pattern by scanning the whole history.
 */
#include "engine/platform/CountingHaptics.h"

#include <algorithm>

namespace Engine {

int CountingHaptics::Count(HapticTypes type) const {
  return static_cast<int>(std::count(pulses_.begin(), pulses_.end(), type));
}

}  // namespace Engine
