#include "engine/platform/LoggedHaptics.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine {

// Composed on the stack: a level run buzzes hundreds of times, and the line is usually dropped.
void LoggedHaptics::Play(HapticTypes type) {
  constexpr std::string_view kPrefix = "Haptic pulse: ";
  std::array<char, 64> line{};
  const std::string_view name = HapticTypeName(type).substr(0, line.size() - kPrefix.size());
  kPrefix.copy(line.data(), kPrefix.size());
  name.copy(line.data() + kPrefix.size(), name.size());
  Log::Debug("haptics", std::string_view(line.data(), kPrefix.size() + name.size()));
}

}  // namespace Engine
