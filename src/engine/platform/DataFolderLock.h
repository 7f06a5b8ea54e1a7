#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Keeps a second program off a data folder that one is using: an advisory lock (flock) on a
/// file in the folder, held while this object lives. The kernel drops the lock when its holder
/// dies, so a killed program never blocks the next one. The holder writes its process id into
/// the file so that the refusal can name it. Two locks in one process exclude each other too.
class DataFolderLock {
 public:
  /// Name of the lock file inside the data folder.
  static constexpr std::string_view FILE_NAME = ".lock";

  enum class Outcome {
    Held,         // this object holds the folder
    InUse,        // another program (or lock) holds it
    Unavailable,  // no lock could be made (read-only folder, a file in the way...)
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// Creates `folder` when missing and tries to lock it, without waiting. Releases a lock held
  /// before. message() says why when the outcome is not Held.
  Outcome Take(const std::filesystem::path& folder);
  /// Lets the folder go (also done when this object goes).
  void Release();

  bool held() const { return fd_ >= 0; }
  const std::string& message() const { return message_; }

 private:
  int fd_ = -1;
  std::string message_;
};

}  // namespace Engine
