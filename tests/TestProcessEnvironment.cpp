// Linked into every test program, it sets up the process before main:
//
// The software GL driver is told to run without worker threads and without its shader-cache
// thread. The leak checker's stop-the-world pass at exit crashes ("Tracer caught signal 11") on
// the threads the driver leaves behind, and the window tests' child programs inherit the
// setting. A value already set by the caller stays.
//
// Window runs open SDL's audio with its "dummy" driver, which plays into nothing: no test makes a
// sound on the machine it runs on, or waits for a sound server. A test of what was played sets
// "disk" for its own run.
//
// HOME and XDG_DATA_HOME point to a fresh temporary folder, removed at exit, so a test, or a
// program it starts, that forgets --data-dir keeps its saves there (SDL's per-user folder
// follows them) and never reaches the player's own progress.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

[[maybe_unused]] const bool kSoftwareGlSettled = [] {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

// A test program another one started (a death test's re-run of itself) shares its parent's home
// and leaves it to the parent to remove.
class TemporaryHome {
 public:
  TemporaryHome() {
    if (const char* inherited = std::getenv(kVariable); inherited && std::filesystem::is_directory(inherited)) {
      path_ = inherited;
    } else {
      std::string pattern = (std::filesystem::temp_directory_path() / "stickstride-test-home-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) ::abort();  // no test may run with the real home
      path_ = pattern;
      owner_ = ::getpid();
      setenv(kVariable, path_.c_str(), 1);
    }
    setenv("HOME", path_.c_str(), 1);
    setenv("XDG_DATA_HOME", (path_ / ".local" / "share").c_str(), 1);
  }
  ~TemporaryHome() {
    if (::getpid() != owner_) return;  // a forked child that exits leaves the folder to its parent
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

 private:
  static constexpr const char* kVariable = "STICKSTRIDE_TEST_HOME";
  std::filesystem::path path_;
  pid_t owner_ = -1;
};

const TemporaryHome kTemporaryHome;

}  // namespace
