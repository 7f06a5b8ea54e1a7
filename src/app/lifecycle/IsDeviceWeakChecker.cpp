/*
 * Reads the Android API level out of the operating system's description and classes the device by
 * it. Both public questions go through Get, which parses and logs on the first call and answers
 * from the remembered result afterwards.
 */
#include "app/lifecycle/IsDeviceWeakChecker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"

namespace Core::Lifecycle {
namespace {

// How many characters after the "-" hold the API level.
constexpr std::size_t kLevelWidth = 3;

struct DeviceClass {
  bool weak = false;
  std::int32_t apiLevel = 0;
};

std::optional<DeviceClass> known;

const DeviceClass& Get() {
  if (known) return *known;
  const std::string description = Engine::SystemInfo::operatingSystem();
  // The defaults, not weak and level 0, stand when no level is read, and that outcome is
  // remembered too.
  DeviceClass found;
  if (std::optional<std::int32_t> level = IsDeviceWeakChecker::ReadAndroidApiLevel(description)) {
    found = {*level < IsDeviceWeakChecker::MIN_STRONG_API_LEVEL, *level};
    Engine::Log::Info("app", "Android API level - " + std::to_string(*level));
  } else {
    Engine::Log::Info("app", "No Android API level in the system description \"" + description +
                                 "\": the device counts as not weak");
  }
  known = found;
  return *known;
}

}  // namespace

bool IsDeviceWeakChecker::IsDeviceWeak() { return Get().weak; }

std::int32_t IsDeviceWeakChecker::androidAPILevel() { return Get().apiLevel; }

std::optional<std::int32_t> IsDeviceWeakChecker::ReadAndroidApiLevel(std::string_view description) {
  const std::size_t dash = description.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // substr stops at the end of the text, so a shorter field is fine and a final "-" gives an empty
  // one. "API-26 " yields "26 ", trimmed to "26", and 26 is below 27: weak.
  std::string_view field = description.substr(dash + 1, kLevelWidth);
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (field.empty()) return std::nullopt;
  std::int32_t level = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    // At most three digits arrive here, so the value cannot exceed 999 or overflow.
    level = level * 10 + (c - '0');
  }
  return level;
}

void IsDeviceWeakChecker::ResetForTests() { known.reset(); }

}  // namespace Core::Lifecycle
