#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a path names, symbolic links followed.
enum class FileKind { Missing, Regular, Directory, Fifo, Device, Socket, Other };

/// "file", "folder", "named pipe (FIFO)", ...
std::string_view FileKindName(FileKind kind);

/// Outcome of one file operation: 0 when it worked, otherwise the errno it failed with, or
/// (negative) that the path is not a regular file.
struct FileResult {
  int error = 0;

  static FileResult Ok() { return {}; }
  static FileResult Failed(int errorNumber) { return {errorNumber == 0 ? -1 : errorNumber}; }
  /// Refused because the path is a folder, a FIFO, a device... where a file was expected.
  static FileResult NotRegular(FileKind kind) { return {kNotRegularBase - static_cast<int>(kind)}; }
  explicit operator bool() const { return error == 0; }
  /// The kind found instead of a regular file, or Regular when that was not the failure.
  FileKind NotRegularKind() const {
    return error <= kNotRegularBase ? static_cast<FileKind>(kNotRegularBase - error) : FileKind::Regular;
  }
  /// The system's text for the error ("No space left on device"), or "it is a folder, not a
  /// regular file".
  std::string Message() const;

 private:
  static constexpr int kNotRegularBase = -100;
};

/// An open file being written (a descriptor on POSIX).
using FileHandle = int;

/// Every file access of the save system and the preferences goes through this layer, one call
/// per system call, so tests can make any single step fail (a fake that wraps the real one).
/// Implementations are used from the frame thread only.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;

  /// True when something exists at `path`.
  virtual bool Exists(const std::filesystem::path& path) = 0;
  /// What `path` names (links followed); Missing when nothing can be found there.
  virtual FileKind KindOf(const std::filesystem::path& path) = 0;
  /// Creates `path` and any missing parents; succeeds when it already exists as a folder. The new
  /// folders reach the storage device with the first SyncDirectory at or below them.
  virtual FileResult CreateDirectories(const std::filesystem::path& path) = 0;
  /// Reads the whole file into `contents`; fails with EFBIG when it holds more than `maxBytes`,
  /// and without blocking with FileResult::NotRegular when `path` is a FIFO, a device, a folder...
  virtual FileResult ReadFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) = 0;
  /// Names (not paths) of the entries of a folder, "." and ".." left out.
  virtual FileResult ListDirectory(const std::filesystem::path& path, std::vector<std::string>& names) = 0;

  /// Creates and opens a new file with a unique name `<directory>/<prefix>XXXXXX`.
  virtual FileResult CreateTemporary(const std::filesystem::path& directory, const std::string& prefix,
                                     FileHandle& handle, std::filesystem::path& created) = 0;
  /// Writes all of `data` (retrying short writes); a failure may leave part of it written.
  virtual FileResult Write(FileHandle handle, std::string_view data) = 0;
  /// Forces the file's data to the storage device (fsync).
  virtual FileResult Flush(FileHandle handle) = 0;
  /// Closes the handle; it is closed even when this reports an error.
  virtual FileResult Close(FileHandle handle) = 0;
  /// Atomically replaces `to` with `from` (both in the same folder).
  virtual FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Forces the folder's entries (names created, renamed, removed) to the storage device, and
  /// the names of the folders above it that CreateDirectories made and that are not there yet,
  /// so that the whole path to what the folder holds survives a power cut.
  virtual FileResult SyncDirectory(const std::filesystem::path& path) = 0;
  /// Removes a file.
  virtual FileResult Remove(const std::filesystem::path& path) = 0;
};

}  // namespace Engine
