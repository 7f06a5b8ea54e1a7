#include "engine/core/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISFIFO(mode)) return "a pipe";
  return "not a file";
}

bool Accepted(mode_t mode, OutsideFile::Pipes pipes) {
  return S_ISREG(mode) || (S_ISFIFO(mode) && pipes == OutsideFile::Pipes::Allowed);
}

OutsideFile::Result Refusal(const std::string& path, mode_t mode, OutsideFile::Pipes pipes) {
  const char* wanted = pipes == OutsideFile::Pipes::Allowed ? "a regular file or a pipe" : "a regular file";
  return {OutsideFile::Status::NotAFile, {}, path + " is " + KindOf(mode) + ", not " + wanted};
}

OutsideFile::Result Failure(const std::string& path, int error) {
  const OutsideFile::Status status = error == ENOENT || error == ENOTDIR ? OutsideFile::Status::Missing
                                                                          : OutsideFile::Status::Unreadable;
  return {status, {}, "cannot read " + path + ": " + std::strerror(error)};
}

}  // namespace

OutsideFile::Result OutsideFile::Read(const std::string& path, std::size_t maxBytes, Pipes pipes) {
  // Looked at before opening: opening a device may do something (a tape rewinds), and opening
  // a directory for reading works.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Failure(path, errno);
  if (!Accepted(info.st_mode, pipes)) return Refusal(path, info.st_mode, pipes);
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return {Status::TooLarge, {}, path + " is larger than " + Size(maxBytes)};

  int fd = -1;
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return Failure(path, errno);
  // The name may have been pointed elsewhere since it was looked at.
  if (::fstat(fd, &info) != 0 || !Accepted(info.st_mode, pipes)) {
    ::close(fd);
    return Refusal(path, info.st_mode, pipes);
  }

  Result result{Status::Read, {}, {}};
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = Failure(path, errno);
      break;
    }
    if (n == 0) break;
    // Stops at the limit rather than trusting the size looked at: a pipe has none, and a file
    // may grow while it is read.
    if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
      result = {Status::TooLarge, {}, path + " is larger than " + Size(maxBytes)};
      break;
    }
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

std::string OutsideFile::Size(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace Engine
