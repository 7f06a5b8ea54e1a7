/*
 * Claims a folder by opening a lock file in it and taking an exclusive flock on the descriptor,
 * which then stays open for as long as the claim lasts. Take works in a fixed order: drop the old
 * claim, make the folder, open the file, check its kind, lock, then write the process id. The file
 * stays behind after a release, so its presence alone means nothing.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/PosixFileSystem.h"

namespace Engine {
namespace {

// The process id the holder wrote, or empty when the file says nothing usable.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(n));
  // One character that is not a digit, even a newline, makes the whole text unusable.
  if (text.find_first_not_of("0123456789") != std::string::npos) return {};
  return text;
}

void WriteHolder(int fd) {
  const std::string pid = std::to_string(::getpid());
  // Emptied first, because a shorter id would leave old digits behind: "87" written over "12345"
  // would read as "87345".
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t ignored = ::pwrite(fd, pid.data(), pid.size(), 0);  // only a hint for a refusal
  }
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
  // Makes a second Release do nothing, instead of closing a number that may by then belong to
  // another file.
  fd_ = -1;
}

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder) {
  // Comes first because flock also conflicts between two descriptors of one process: taking the
  // same folder again would otherwise be refused by our own lock.
  Release();
  message_.clear();
  const std::filesystem::path path = folder / std::string(FILE_NAME);
  PosixFileSystem files;
  if (FileResult r = files.CreateDirectories(folder); !r) {
    const FileKind kind = files.KindOf(folder);
    message_ = "Cannot lock the data folder \"" + folder.string() + "\"" +
               (kind != FileKind::Missing && kind != FileKind::Directory
                    ? ": it is a " + std::string(FileKindName(kind)) + ", not a folder"
                    : " (" + r.Message() + ")");
    return Outcome::Unavailable;
  }
  // Non-blocking and without following a link: whatever is put there must not stall the start.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  } while (fd < 0 && errno == EINTR);
  FileResult opened = fd >= 0 ? FileResult::Ok() : FileResult::Failed(errno);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    ::close(fd);
    fd = -1;
    opened = FileResult::NotRegular(files.KindOf(path));
  }
  if (fd < 0) {
    message_ = "Cannot lock the data folder \"" + folder.string() + "\": \"" + path.string() + "\" cannot be opened (" +
               opened.Message() + ")";
    return Outcome::Unavailable;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved at once, since reading the holder and closing the file can both overwrite errno.
    const int error = errno;
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (error == EWOULDBLOCK) {
      message_ = "The data folder \"" + folder.string() + "\" is in use by another running program" +
                 (holder.empty() ? "" : " (process " + holder + ")");
      return Outcome::InUse;
    }
    message_ = "Cannot lock the data folder \"" + folder.string() + "\" (" + std::strerror(error) + ")";
    return Outcome::Unavailable;
  }
  // Set only once the lock is won, so held() stays false after each refusal above.
  fd_ = fd;
  WriteHolder(fd_);
  return Outcome::Held;
}

}  // namespace Engine
