#include "engine/platform/PersistentDataPath.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {

// One runtime's settings.
struct DataPathSettings {
  std::filesystem::path override;
  std::string organisation = "Stickstride";
  std::string application = "Stickstride";
  std::filesystem::path sdlPath;  // cached: SDL creates the folder on every call
  bool sdlPathKnown = false;
};

DataPathSettings& GetState() { return RuntimeContext::Current().Get<DataPathSettings>(); }

std::filesystem::path AskSdl(const DataPathSettings& state) {
  char* path = SDL_GetPrefPath(state.organisation.c_str(), state.application.c_str());
  if (path == nullptr) {
    Log::Warning("platform", std::string("No per-user data folder (") + SDL_GetError() + "); using the working folder");
    return std::filesystem::current_path();
  }
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace

std::filesystem::path PersistentDataPath::Get() {
  DataPathSettings& state = GetState();
  if (!state.override.empty()) return state.override;
  if (const char* fromEnvironment = std::getenv(ENVIRONMENT_VARIABLE); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  if (!state.sdlPathKnown) {
    state.sdlPath = AskSdl(state);
    state.sdlPathKnown = true;
  }
  return state.sdlPath;
}

void PersistentDataPath::SetOverride(std::filesystem::path folder) {
  DataPathSettings& state = GetState();
  state.override = std::move(folder);
}

void PersistentDataPath::SetApplicationName(std::string organisation, std::string application) {
  DataPathSettings& state = GetState();
  state.organisation = std::move(organisation);
  state.application = std::move(application);
  state.sdlPathKnown = false;
}

}  // namespace Engine
