#include "engine/platform/PersistentDataPath.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {

// One runtime's settings.
struct DataPathSettings {
  std::filesystem::path override;
  std::string organisation = "Stickstride";
  std::string application = "Stickstride";
  std::filesystem::path userPath;  // cached: asking creates the folder
  bool userPathKnown = false;
};

DataPathSettings& GetState() { return RuntimeContext::Current().Get<DataPathSettings>(); }

// The base of the per-user data folders, as the XDG base-directory rules name it (an empty
// variable counts as unset); empty when neither variable is set.
std::string UserDataBase() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
  return {};
}

// Makes every missing folder of `path` (which ends with '/'), private to its owner (0700).
// Returns the error of the first one that could not be made, empty when all are there.
std::string MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return "Couldn't create directory '" + folder + "': '" + std::strerror(errno) + "'";
  }
  return {};
}

// <base>/<organisation>/<application>/ (the organisation left out when empty), made if missing;
// the working folder when there is none.
std::filesystem::path AskUserFolder(const DataPathSettings& state) {
  std::string base = UserDataBase();
  std::string error = "neither XDG_DATA_HOME nor HOME environment is set";
  if (!base.empty()) {
    if (base.back() != '/') base += '/';
    if (!state.organisation.empty()) base += state.organisation + "/";
    std::string path = base + state.application + "/";
    error = MakeFolders(path);
    if (error.empty()) return path;
  }
  Log::Warning("platform", "No per-user data folder (" + error + "); using the working folder");
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path PersistentDataPath::Get() {
  DataPathSettings& state = GetState();
  if (!state.override.empty()) return state.override;
  if (const char* fromEnvironment = std::getenv(ENVIRONMENT_VARIABLE); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  if (!state.userPathKnown) {
    state.userPath = AskUserFolder(state);
    state.userPathKnown = true;
  }
  return state.userPath;
}

void PersistentDataPath::SetOverride(std::filesystem::path folder) {
  DataPathSettings& state = GetState();
  state.override = std::move(folder);
}

void PersistentDataPath::SetApplicationName(std::string organisation, std::string application) {
  DataPathSettings& state = GetState();
  state.organisation = std::move(organisation);
  state.application = std::move(application);
  state.userPathKnown = false;
}

}  // namespace Engine
