#include "engine/platform/PersistentDataPath.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path override;
  std::string organisation = "Stickstride";
  std::string application = "Stickstride";
  std::filesystem::path sdlPath;  // cached: SDL creates the folder on every call
  bool sdlPathKnown = false;
};

State& GetState() {
  static State state;
  return state;
}

std::filesystem::path AskSdl(const State& state) {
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
  State& state = GetState();
  std::lock_guard lock(state.mutex);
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
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.override = std::move(folder);
}

void PersistentDataPath::SetApplicationName(std::string organisation, std::string application) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.organisation = std::move(organisation);
  state.application = std::move(application);
  state.sdlPathKnown = false;
}

}  // namespace Engine
