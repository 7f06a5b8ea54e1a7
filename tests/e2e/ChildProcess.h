#pragma once
// Programs the end-to-end tests start: each is run with its own environment, waited for with a
// deadline and, if it overstays, ended by its own pid (and only that one).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace E2e {

/// This process's environment with `changes` applied (an empty value removes the variable).
inline std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : changes) {
    if (value.empty()) vars.erase(name);
    else vars[name] = value;
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
  return out;
}

/// The whole text of a file a program wrote (empty when there is none).
inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// The environment for the game's program: this one with `changes`, and for a sanitized build the
/// leak checker told to leave out libdbus's own leak (SDL's X11 driver loads it).
inline std::vector<std::string> ProgramEnvironment(std::map<std::string, std::string> changes) {
  const char* old = std::getenv("LSAN_OPTIONS");
  std::string options = old && *old ? std::string(old) + ":" : std::string();
  changes["LSAN_OPTIONS"] =
      options + "suppressions=" + (std::filesystem::path(STICKSTRIDE_SOURCE_DIR) / "tests" / "e2e" / "lsan.supp").string();
  return Environment(changes);
}

/// The full path of `program` found on PATH, if it is there.
inline std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

/// A started program. Its output goes to `logFile` (stdout and stderr together) unless its
/// stdout is read through pipeOut() or written to `stdoutFile`; descriptors without FD_CLOEXEC
/// are inherited as they are. The destructor ends it if it still runs.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logFile,
               bool pipeStdout = false, const std::string& stdoutFile = "") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int out[2] = {-1, -1};
    if (!stdoutFile.empty()) {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    } else if (pipeStdout && pipe(out) == 0) {
      posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, out[0]);
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    std::vector<char*> args, envs;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), envs.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (out[1] >= 0) close(out[1]);
    stdout_ = out[0];
  }
  ~ChildProcess() {
    Stop();
    if (stdout_ >= 0) close(stdout_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  int pipeOut() const { return stdout_; }

  /// The exit status once it ended within `deadline`; nullopt (and it is ended) otherwise.
  std::optional<int> Wait(std::chrono::milliseconds deadline) {
    std::optional<int> status = WaitStatus(deadline);
    if (!status) return std::nullopt;
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
  }

  /// As Wait, with the status as waitpid gives it (to tell an exit from a death by a signal).
  std::optional<int> WaitStatus(std::chrono::milliseconds deadline) {
    if (pid_ <= 0 && ended_) return ended_;  // Running() saw it end
    auto until = std::chrono::steady_clock::now() + deadline;
    while (pid_ > 0) {
      int status = 0;
      pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        return status;
      }
      if (r < 0 || std::chrono::steady_clock::now() >= until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    return std::nullopt;
  }

  /// True while it runs; once it has ended, Wait gives its status at once.
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    pid_ = -1;
    ended_ = status;
    return false;
  }

  /// Asks it to end (SIGTERM), then kills it if it has not gone within two seconds.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int stdout_ = -1;
  std::optional<int> ended_;  // the waitpid status Running() took
};

/// A headless run plays far faster than the wall clock, so one that quits after a few game
/// seconds can end before an answer from outside arrives. Waits (up to `deadline`) until `done`
/// holds while the child plays on, then stops it as a person's Ctrl-C would (SIGTERM: the normal
/// shutdown, status 128 + 15). Returns whether `done` came to hold.
template <class Done>
bool StopWhen(ChildProcess& child, Done done, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  bool held = false;
  while (!(held = done()) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ::kill(child.pid(), SIGTERM);
  return held;
}

}  // namespace E2e
