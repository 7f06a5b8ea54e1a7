/*
 * Gives the text describing the operating system: the override held in the current runtime's
 * context, or else the kernel's name and release, asked for anew on each call.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {

// One runtime's settings.
struct SystemInfoSettings {
  std::string operatingSystemOverride;
};

SystemInfoSettings& GetState() { return RuntimeContext::Current().Get<SystemInfoSettings>(); }

std::string DesktopDescription() {
  utsname names{};
  if (::uname(&names) != 0) return "Unknown";
  return std::string(names.sysname) + " " + names.release;
}

}  // namespace

std::string SystemInfo::operatingSystem() {
  const std::string& text = GetState().operatingSystemOverride;
  // Empty text means no override, so an empty description cannot be forced.
  return text.empty() ? DesktopDescription() : text;
}

void SystemInfo::SetOperatingSystemOverride(std::string text) { GetState().operatingSystemOverride = std::move(text); }

}  // namespace Engine
