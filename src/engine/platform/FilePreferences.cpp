/*
 * Loads the preferences once, at construction, and from then on writes the complete set back on
 * each change. Load hands the values to the base store only after the text has been read and
 * parsed, so a failure leaves the store as it was. OnChanged makes the folder, writes the file and
 * records the outcome; ReportFailure keeps a lasting fault from filling the log.
 */
#include "engine/platform/FilePreferences.h"

#include <cerrno>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/platform/PosixFileSystem.h"
#include "engine/platform/PreferencesFile.h"

namespace Engine {
namespace {

// Members named in the warning about a file's unusable members; the rest are counted.
constexpr std::size_t kNamedSkips = 5;

}  // namespace

// The path is worked out here once; a later change of the persistent data folder does not move
// this object's file.
FilePreferences::FilePreferences()
    : FilePreferences(PosixFileSystem::Shared(), PersistentDataPath::Get() / std::string(FILE_NAME)) {}

FilePreferences::FilePreferences(std::shared_ptr<IFileSystem> files, std::filesystem::path path)
    : files_(std::move(files)), path_(std::move(path)) {
  Load();
}

void FilePreferences::Load() {
  // Runs before the existence check because a killed first write can leave a temporary file with
  // no preferences file beside it.
  AtomicFileWriter(*files_).RemoveLeftovers(path_);  // from a run killed while writing
  if (!files_->Exists(path_)) return;
  std::string text;
  if (FileResult r = files_->ReadFile(path_, text, PreferencesFile::MAX_FILE_BYTES); !r) {
    Warn(r.error == EFBIG ? "is larger than " + std::to_string(PreferencesFile::MAX_FILE_BYTES) + " bytes"
                          : "cannot be read (" + r.Message() + ")");
    return;
  }
  PreferencesFile::Contents contents = PreferencesFile::Read(text);
  if (!contents.fault.empty()) {
    Warn("is unreadable (" + contents.fault + ")");
    return;
  }
  Replace(std::move(contents.values));
  if (contents.skipped.empty()) return;
  std::string left = std::to_string(contents.skipped.size()) + " value(s) could not be used and keep their defaults: ";
  // With seven skipped members the line gives the count 7, five names and then ", ...".
  for (std::size_t i = 0; i < contents.skipped.size() && i < kNamedSkips; ++i)
    left += (i == 0 ? "" : ", ") + contents.skipped[i];
  if (contents.skipped.size() > kNamedSkips) left += ", ...";
  Log::Warning("preferences", "Preferences file \"" + path_.string() + "\": " + left);
}

void FilePreferences::Warn(const std::string& problem) const {
  Log::Warning("preferences", "Preferences file \"" + path_.string() + "\" " + problem +
                                  "; every preference starts from its default and the file is written anew at the "
                                  "next change");
}

void FilePreferences::OnChanged() {
  // Assumed failed until the end, so that both early returns below leave the flag true.
  lastWriteFailed_ = true;
  // A bare file name has no parent path and means the working folder.
  const std::filesystem::path folder = path_.parent_path().empty() ? "." : path_.parent_path();
  // Asked at each change, so a folder removed during the run is made again.
  if (FileResult r = files_->CreateDirectories(folder); !r) {
    ReportFailure("folder " + std::to_string(r.error),
                  "Cannot create the folder \"" + folder.string() + "\" (" + r.Message() + ")");
    return;
  }
  try {
    AtomicFileWriter(*files_).Write(path_, PreferencesFile::Write(values()));
  } catch (const AtomicFileWriter::Failure& e) {
    // The step and error number form the cause: a disk that stays full is logged once, while a
    // different error at the same step is logged too.
    ReportFailure(e.step() + " " + std::to_string(e.result().error), e.what());
    return;
  }
  lastWriteFailed_ = false;
  if (!reportedCauses_.empty()) {
    Log::Info("preferences", "Writing the preferences works again");
    // Forgetting the causes lets the same fault be logged again if it returns after this success.
    reportedCauses_.clear();
  }
}

void FilePreferences::ReportFailure(const std::string& cause, const std::string& text) {
  if (reportedCauses_.insert(cause).second)
    Log::Error("preferences", text + "; the preferences stay as set for this run and the next change tries again");
}

}  // namespace Engine
