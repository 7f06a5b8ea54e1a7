/*
 * Carries out file operations as direct POSIX calls and turns their errno into a FileResult.
 * Interrupted opens, reads, writes and fsyncs are retried, so callers do not see EINTR from them.
 * CreateDirectories and SyncDirectory share a process-wide, mutex-guarded list: the first adds
 * folders whose names are not yet on the device, the second flushes the parents concerned and
 * strikes them off. A durable replacement goes CreateTemporary, Write, Flush, Close, Rename,
 * SyncDirectory.
 */
#include "engine/platform/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <set>

namespace Engine {
namespace {

// Call it right after the failing call, before a close or other cleanup can change errno.
FileResult FromErrno() { return FileResult::Failed(errno); }

FileResult FromReturn(int rc) { return rc == 0 ? FileResult::Ok() : FromErrno(); }

// Opens `path` read-only, retrying interrupted calls.
int OpenRetrying(const std::filesystem::path& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Follows links, so a link to a folder counts as a folder.
bool IsDirectory(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Folders made here whose names are not yet on the device. A new folder's name lives in its
// parent, and flushing a folder waits for the device: it is left to the first SyncDirectory at or
// below the folder, which a save that needs it makes anyway. Most folders made at a start (the
// data folder, the saves folder) then never wait: they hold only what a power cut may take.
struct FoldersAwaitingSyncList {
  std::mutex mutex;
  std::set<std::filesystem::path> folders;  // lexically normal
};

// One list for all instances: a folder made through one is flushed by a SyncDirectory on another.
FoldersAwaitingSyncList& AwaitingSync() {
  static FoldersAwaitingSyncList list;
  return list;
}

// A relative name such as "saves" has an empty parent path, which could not be opened; its parent
// is the working folder.
std::filesystem::path ParentOf(const std::filesystem::path& folder) {
  const std::filesystem::path parent = folder.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

FileResult SyncFolder(const std::filesystem::path& path) {
  int fd = OpenRetrying(path, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return FromErrno();
  int rc;
  do {
    rc = ::fsync(fd);
  } while (rc != 0 && errno == EINTR);
  // Taken before the close, which could overwrite the errno of fsync.
  FileResult result = FromReturn(rc);
  ::close(fd);
  return result;
}

FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Directory;
  if (S_ISFIFO(mode)) return FileKind::Fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Other;
}

}  // namespace

std::string_view FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Missing: return "missing file";
    case FileKind::Regular: return "file";
    case FileKind::Directory: return "folder";
    case FileKind::Fifo: return "named pipe (FIFO)";
    case FileKind::Device: return "device";
    case FileKind::Socket: return "socket";
    case FileKind::Other: break;
  }
  return "special file";
}

std::string FileResult::Message() const {
  if (error == 0) return "no error";
  // Tested before the plain negative case, since both are below zero. A FIFO is kind 3 and is
  // stored as -100 - 3 = -103, which NotRegularKind turns back into 3; the -1 from Failed(0) falls
  // through to "unknown error".
  if (error <= kNotRegularBase) return "it is a " + std::string(FileKindName(NotRegularKind())) + ", not a regular file";
  if (error < 0) return "unknown error";
  return std::strerror(error);
}

std::shared_ptr<PosixFileSystem> PosixFileSystem::Shared() {
  static auto instance = std::make_shared<PosixFileSystem>();
  return instance;
}

bool PosixFileSystem::Exists(const std::filesystem::path& path) {
  struct stat st {};
  // Does not follow links, so a dangling link exists here while KindOf calls it Missing.
  return ::lstat(path.c_str(), &st) == 0;
}

FileKind PosixFileSystem::KindOf(const std::filesystem::path& path) {
  struct stat st {};
  // Every stat failure gives Missing, including a parent folder that may not be searched.
  return ::stat(path.c_str(), &st) == 0 ? KindOfMode(st.st_mode) : FileKind::Missing;
}

FileResult PosixFileSystem::CreateDirectories(const std::filesystem::path& path) {
  if (path.empty() || IsDirectory(path)) return FileResult::Ok();
  std::filesystem::path parent = path.parent_path();
  // The root is its own parent, so the second test ends the recursion there.
  if (!parent.empty() && parent != path) {
    if (FileResult r = CreateDirectories(parent); !r) return r;
  }
  if (::mkdir(path.c_str(), 0755) != 0) {
    // Another process may have made the folder since the check above. A trailing slash leads here
    // too: for "a/b/" the parent "a/b" is made first, then this mkdir finds it present.
    if (errno == EEXIST && IsDirectory(path)) return FileResult::Ok();
    return FromErrno();
  }
  FoldersAwaitingSyncList& awaiting = AwaitingSync();
  std::lock_guard lock(awaiting.mutex);
  // Only folders this call really made are listed; those found in place are not.
  awaiting.folders.insert(path.lexically_normal());
  return FileResult::Ok();
}

std::vector<std::filesystem::path> PosixFileSystem::FoldersAwaitingSync() {
  FoldersAwaitingSyncList& awaiting = AwaitingSync();
  std::lock_guard lock(awaiting.mutex);
  return {awaiting.folders.begin(), awaiting.folders.end()};
}

FileResult PosixFileSystem::ReadFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) {
  contents.clear();
  // Non-blocking, so that a FIFO put where a file belongs opens at once and is then refused.
  int fd = OpenRetrying(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return FromErrno();
  struct stat st {};
  // Asks the open descriptor rather than the path, so the verdict is about the very file that will
  // be read.
  FileResult kind = ::fstat(fd, &st) != 0 ? FromErrno()
                    : S_ISREG(st.st_mode) ? FileResult::Ok()
                                          : FileResult::NotRegular(KindOfMode(st.st_mode));
  if (!kind) {
    ::close(fd);
    return kind;
  }
  FileResult result = FileResult::Ok();
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = FromErrno();
      break;
    }
    if (n == 0) break;
    // Checked before appending, so contents never exceeds the limit. With maxBytes 20000, a first
    // chunk of 16384 fits and a second of 3616 is still accepted, but 3617 fails with EFBIG.
    if (contents.size() + static_cast<std::size_t>(n) > maxBytes) {
      result = FileResult::Failed(EFBIG);
      break;
    }
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A failed read never hands over a partial text.
  if (!result) contents.clear();
  return result;
}

FileResult PosixFileSystem::ListDirectory(const std::filesystem::path& path, std::vector<std::string>& names) {
  names.clear();
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return FromErrno();
  // readdir returns null both at the end and on an error; a cleared errno tells the two apart.
  errno = 0;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  int readError = errno;
  ::closedir(dir);
  return readError == 0 ? FileResult::Ok() : FileResult::Failed(readError);
}

FileResult PosixFileSystem::CreateTemporary(const std::filesystem::path& directory, const std::string& prefix,
                                            FileHandle& handle, std::filesystem::path& created) {
  // mkostemp replaces the six X characters in place, so the string must be writable and ends up
  // holding the real name.
  std::string pattern = (directory / (prefix + "XXXXXX")).string();
  int fd;
  do {
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return FromErrno();
  // The caller now owns the descriptor and must Close it; on failure neither output is touched.
  handle = fd;
  created = pattern;
  return FileResult::Ok();
}

FileResult PosixFileSystem::Write(FileHandle handle, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(handle, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FromErrno();
    // No progress and no error would otherwise loop forever.
    if (n == 0) return FileResult::Failed(EIO);
    // After a short write only the rest is sent: 4 of 10 bytes taken leaves 6 for the next round.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return FileResult::Ok();
}

FileResult PosixFileSystem::Flush(FileHandle handle) {
  int rc;
  do {
    rc = ::fsync(handle);
  } while (rc != 0 && errno == EINTR);
  return FromReturn(rc);
}

FileResult PosixFileSystem::Close(FileHandle handle) {
  // On Linux the descriptor is released even when close reports EINTR, so never retry.
  return FromReturn(::close(handle));
}

FileResult PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return FromReturn(::rename(from.c_str(), to.c_str()));
}

FileResult PosixFileSystem::SyncDirectory(const std::filesystem::path& path) {
  // The folder itself, then the parents of the folders on its path still waiting for the device.
  const std::filesystem::path folder = path.lexically_normal();
  // With "data" and "data/saves" both waiting, syncing "data/saves" adds "data" and ".", the
  // folders that hold those two names.
  std::set<std::filesystem::path> flushed = {folder};
  FoldersAwaitingSyncList& awaiting = AwaitingSync();
  {
    // Held only while the list is read, so making a folder on another thread does not wait for the
    // device.
    std::lock_guard lock(awaiting.mutex);
    for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
      if (awaiting.folders.count(p) != 0) flushed.insert(ParentOf(p));
      if (p == p.parent_path()) break;
    }
  }
  // An error here or in the loop returns with the list unchanged, so a later call tries the same
  // parents again.
  if (FileResult r = SyncFolder(folder); !r) return r;
  for (const std::filesystem::path& parent : flushed)
    if (parent != folder)
      if (FileResult r = SyncFolder(parent); !r) return r;
  // Every folder whose name lives in one just flushed is on the device now.
  std::lock_guard lock(awaiting.mutex);
  // Goes by parent, so siblings are settled too: flushing "data" also strikes off a waiting
  // "data/logs".
  for (auto it = awaiting.folders.begin(); it != awaiting.folders.end();)
    it = flushed.count(ParentOf(*it)) != 0 ? awaiting.folders.erase(it) : std::next(it);
  return FileResult::Ok();
}

// Unlinks the name itself: a link is removed and its target stays.
FileResult PosixFileSystem::Remove(const std::filesystem::path& path) { return FromReturn(::unlink(path.c_str())); }

}  // namespace Engine
