#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/platform/IFileSystem.h"

namespace Engine {

/// Replaces whole files so that a crash, a kill, a power cut or a full disk at any moment
/// leaves either the old file or the new one, never a torn or empty one:
///   1. the text goes to a new temporary file in the same folder (unique name),
///   2. the temporary file is flushed to the device (fsync) and closed,
///   3. it is renamed over the target (atomic on POSIX),
///   4. the folder is flushed so the rename itself survives a power cut.
/// Each step's result is checked. On a failure before step 3 the temporary file is removed
/// and the old file is untouched. A write that only has to survive a crash or a kill, not a
/// power cut, may leave out the two flushes (Durability::Unflushed), which cost the most.
/// Several files written together into one folder may share step 4 (Durability::FileFlushed,
/// then one SyncFolder for them all): each is still the old file or the new one at any moment.
class AtomicFileWriter {
 public:
  /// Whether a write waits for the storage device.
  enum class Durability {
    Flushed,      // steps 1-4: the new file survives a power cut
    FileFlushed,  // steps 1-3 with the file flushed: survives a power cut once SyncFolder returned
    Unflushed,  // steps 1 and 3: a crash or a kill still leaves the old file or the new one, a
                // power cut soon after may leave neither (for files whose loss costs nothing)
  };

  /// Temporary files are named "<target file name>" + TEMPORARY_SUFFIX + six random characters.
  static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp-";

  /// Why a write failed: the step ("renaming") and the system's result, besides the text.
  class Failure : public Error {
   public:
    Failure(const std::string& text, std::string step, FileResult result)
        : Error(text), step_(std::move(step)), result_(result) {}
    const std::string& step() const { return step_; }
    FileResult result() const { return result_; }

   private:
    std::string step_;
    FileResult result_;
  };

  explicit AtomicFileWriter(IFileSystem& files) : files_(files) {}

  /// Writes `text` as the new contents of `path`; raises a Failure naming the file and the step
  /// that failed.
  void Write(const std::filesystem::path& path, std::string_view text, Durability durability = Durability::Flushed);

  /// Step 4 for the files `written` (FileFlushed) into `folder`: flushes the folder once; raises a
  /// Failure naming the files when it fails.
  void SyncFolder(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& written);

  /// Removes temporary files of `path` left behind by an earlier run that was killed while
  /// writing. Best effort: failures are ignored.
  void RemoveLeftovers(const std::filesystem::path& path);

 private:
  [[noreturn]] void Fail(const std::string& files, std::string_view step, const FileResult& result);

  IFileSystem& files_;
};

}  // namespace Engine
