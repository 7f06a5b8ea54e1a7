// Feeds arbitrary bytes to the reader of the preferences file. Besides never crashing, reading
// must be stable: what it keeps of any text, once written, reads back to the same values with
// nothing left out, and writes the same text again.
//
// An input whose first byte is 1 also goes through the data folder: the rest is the file a
// program starts on. It says at most one warning, and the file the next change writes loads
// back whole and without a word.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "engine/core/Log.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/PosixFileSystem.h"
#include "engine/platform/PreferencesFile.h"

namespace {

using Engine::PreferencesFile;

using Fuzz::Fail;

void ReadAndCheck(std::string_view bytes) {
  const PreferencesFile::Contents first = PreferencesFile::Read(bytes);
  const std::string written = PreferencesFile::Write(first.values);
  const PreferencesFile::Contents again = PreferencesFile::Read(written);
  if (!again.fault.empty() || !again.skipped.empty() || again.values != first.values ||
      PreferencesFile::Write(again.values) != written)
    Fail("the preferences do not read back what was written:\n" + written);
}

// A folder of this process's own, on memory where there is one: every write is flushed.
const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "stickstride-fuzz-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp failed");
    std::atexit([] { std::filesystem::remove_all(Scratch()); });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void StartOnFile(std::string_view text) {
  const std::filesystem::path file = Scratch() / "Preferences.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  Engine::PreferenceStore::Values kept;
  {
    Engine::LogCapture log;
    Engine::FilePreferences prefs(Engine::PosixFileSystem::Shared(), file);
    if (log.Lines().size() > 1) Fail("more than one warning about one preferences file");
    prefs.SetInt("isVibrationEnabledKey", prefs.GetInt("isVibrationEnabledKey", 1) == 1 ? 0 : 1);
    if (prefs.lastWriteFailed()) Fail("writing the preferences failed");
    kept = prefs.values();
  }
  Engine::LogCapture log;
  Engine::FilePreferences next(Engine::PosixFileSystem::Shared(), file);
  if (next.values() != kept || !log.Lines().empty()) Fail("written preferences do not load back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndCheck(bytes);
  if (size > 0 && data[0] == 1) StartOnFile(bytes.substr(1));
  return 0;
}
