#pragma once
// Window runs in tests draw with SDL's offscreen driver: no X server is needed, and a machine
// that cannot make a GL context at all skips them with the reason.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ReportAsReplayed.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/platform/ScopedEnvironment.h"

namespace WindowedTest {

namespace fs = std::filesystem;

inline const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

using TestSupport::ScopedEnvironment;

/// A fresh persistent data folder (saves) for one run, removed afterwards; the run is told to
/// use it (RunOptions::dataDir, or PersistentDataPath::SetOverride on its runtime).
class TempSaves {
 public:
  explicit TempSaves(const std::string& tag)
      : path_(fs::temp_directory_path() / ("stickstride-" + tag + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
  }
  ~TempSaves() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

/// A window run's report as its replay played headless must give it.
inline nlohmann::ordered_json AsItsReplayGivesIt(const std::string& report) { return TestSupport::ReportAsReplayed(report); }

}  // namespace WindowedTest
