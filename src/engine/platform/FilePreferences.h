#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/IFileSystem.h"
#include "engine/platform/PreferenceStore.h"

namespace Engine {

/// The preferences of the data folder: read from "Preferences.json" there when made, and the
/// whole file written again after every change (PreferencesFile gives its text), through
/// AtomicFileWriter, so that a crash at any moment leaves the old file or the new one.
///
/// A missing file is a first start: every preference has its default, and the file is made at
/// the first change. A file that cannot be used at all (unreadable, torn, not JSON, not an
/// object, too large) also leaves every preference at its default; members that are not a number
/// or a string, or out of range, are left out and the rest is kept. Either is said in exactly one
/// warning and never stops the game; the next change writes the file anew with what is in memory.
/// A write that fails is logged (once per cause until one works again) and the values stay in
/// memory for the run. Frame thread only.
class FilePreferences final : public PreferenceStore {
 public:
  static constexpr std::string_view FILE_NAME = "Preferences.json";

  /// The preferences of the persistent data folder (PersistentDataPath), on the real file system.
  FilePreferences();
  /// The preferences kept in `path` on `files` (tests, tools).
  FilePreferences(std::shared_ptr<IFileSystem> files, std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  /// True when the last write of the file failed.
  bool lastWriteFailed() const { return lastWriteFailed_; }

 protected:
  void OnChanged() override;

 private:
  void Load();
  void Warn(const std::string& problem) const;
  void ReportFailure(const std::string& cause, const std::string& text);

  std::shared_ptr<IFileSystem> files_;
  std::filesystem::path path_;
  std::set<std::string> reportedCauses_;  // write failures logged since the last write that worked
  bool lastWriteFailed_ = false;
};

}  // namespace Engine
