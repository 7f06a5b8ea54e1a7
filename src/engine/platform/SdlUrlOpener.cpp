#include "engine/platform/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

void SdlUrlOpener::OpenURL(const std::string& url) {
  if (url.empty()) {
    Log::Warning("platform", "OpenURL: no address given");
    return;
  }
  Log::Info("platform", "OpenURL: " + url);
  // SDL hands the address to the desktop's handler directly (xdg-open on Linux), no shell.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("platform", "OpenURL failed for " + url + ": " + SDL_GetError());
}

}  // namespace Engine
