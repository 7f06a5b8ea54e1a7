#pragma once
// An X server of a test's own and the xdotool runs that drive windows on it.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace E2e {

/// What a child writes to its stdout pipe until it closes it or `deadline` passes (with
/// `untilNewline`: up to the end of the first line).
inline std::string ReadPipe(int fd, std::chrono::milliseconds deadline, bool untilNewline) {
  std::string text;
  auto until = std::chrono::steady_clock::now() + deadline;
  char buffer[256];
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (untilNewline && text.find('\n') != std::string::npos) break;
  }
  return text;
}

/// An X server on a display number it picks itself (-displayfd), stopped by its pid at the end.
class Xvfb {
 public:
  Xvfb(const std::filesystem::path& program, const std::filesystem::path& log) {
    using namespace std::chrono_literals;
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{program.string(), "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1400x24",
                                 "-nolisten", "tcp", "-noreset"},
        Environment({}), log.string());
    close(fds[1]);
    std::string number = ReadPipe(fds[0], 10s, true);
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display_ = ":" + number;
  }
  const std::string& display() const { return display_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

/// xdotool on a test's display, its output and errors appended to one log.
class Xdotool {
 public:
  Xdotool(std::filesystem::path program, std::vector<std::string> env, std::filesystem::path log)
      : program_(std::move(program)), env_(std::move(env)), log_(std::move(log)) {}

  /// Runs one command line (commands may be chained, as xdotool allows); its exit status, or
  /// nullopt when it did not end within `deadline`.
  std::optional<int> Run(std::vector<std::string> args, std::chrono::milliseconds deadline) const {
    args.insert(args.begin(), program_.string());
    ChildProcess run(args, env_, log_.string());
    return run.Wait(deadline);
  }

  /// The id of the first visible window whose name matches `pattern`, once there is one; empty
  /// when none came within `deadline`.
  std::string WaitForWindow(const std::string& pattern, std::chrono::milliseconds deadline) const {
    ChildProcess search({program_.string(), "search", "--sync", "--onlyvisible", "--name", pattern}, env_, log_.string(),
                        true);
    std::string id = ReadPipe(search.pipeOut(), deadline, true);
    search.Wait(std::chrono::milliseconds(2000));
    return id.substr(0, id.find('\n'));
  }

 private:
  std::filesystem::path program_;
  std::vector<std::string> env_;
  std::filesystem::path log_;
};

}  // namespace E2e
