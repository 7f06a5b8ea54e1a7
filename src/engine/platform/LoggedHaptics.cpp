#include "engine/platform/LoggedHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {

void LoggedHaptics::Play(HapticTypes type) {
  Log::Debug("haptics", "Haptic pulse: " + std::string(HapticTypeName(type)));
}

}  // namespace Engine
