#include "engine/platform/DesktopUrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine {
namespace {

constexpr const char* kHandler = "xdg-open";

// The handler's full path, searched on PATH as a shell would.
std::optional<std::string> FindHandler() {
  const char* path = std::getenv("PATH");
  const std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    const std::string candidate = folder + "/" + kHandler;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// Starts `handler url` as a grandchild: the child forks it and exits at once, so the handler
// (which may run as long as the browser) is never waited for and leaves no zombie behind. Only
// async-signal-safe calls run between fork and exec; everything is prepared before.
std::string Start(const std::string& handler, const std::string& url) {
  char* argv[] = {const_cast<char*>(kHandler), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = ::fork();
  if (child < 0) return std::string("fork failed: ") + std::strerror(errno);
  if (child == 0) {
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execve(handler.c_str(), argv, environ);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the handler could not be started";
  return {};
}

}  // namespace

void DesktopUrlOpener::OpenURL(const std::string& url) {
  if (url.empty()) {
    Log::Warning("platform", "OpenURL: no address given");
    return;
  }
  Log::Info("platform", "OpenURL: " + url);
  const std::optional<std::string> handler = FindHandler();
  const std::string error = handler ? Start(*handler, url) : std::string(kHandler) + " is not on PATH";
  if (!error.empty()) Log::Warning("platform", "OpenURL failed for " + url + ": " + error);
}

}  // namespace Engine
