#pragma once
#include <memory>

#include "engine/platform/IFileSystem.h"

namespace Engine {

/// The real file layer: plain POSIX calls, EINTR retried, every result checked.
class PosixFileSystem final : public IFileSystem {
 public:
  /// One shared instance for everything that does not need its own.
  static std::shared_ptr<PosixFileSystem> Shared();

  bool Exists(const std::filesystem::path& path) override;
  FileKind KindOf(const std::filesystem::path& path) override;
  FileResult CreateDirectories(const std::filesystem::path& path) override;
  FileResult ReadFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) override;
  FileResult ListDirectory(const std::filesystem::path& path, std::vector<std::string>& names) override;
  FileResult CreateTemporary(const std::filesystem::path& directory, const std::string& prefix, FileHandle& handle,
                             std::filesystem::path& created) override;
  FileResult Write(FileHandle handle, std::string_view data) override;
  FileResult Flush(FileHandle handle) override;
  FileResult Close(FileHandle handle) override;
  FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  FileResult SyncDirectory(const std::filesystem::path& path) override;
  FileResult Remove(const std::filesystem::path& path) override;

  /// The folders CreateDirectories made in this process whose names are not yet on the storage
  /// device (their parents were not flushed since), sorted. For diagnostics and tests.
  static std::vector<std::filesystem::path> FoldersAwaitingSync();
};

}  // namespace Engine
