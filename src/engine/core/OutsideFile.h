#pragma once
#include <cstddef>
#include <string>

namespace Engine {

/// Reads a file that came from outside the program (a replay or a route named on the command
/// line, a designer file) whole, but only what a reader can sensibly hold: a regular file, or a
/// pipe when the caller takes one (`--replay /dev/stdin`, `<(...)`), and never more than a
/// limit, so that a device such as /dev/zero or a runaway pipe cannot fill the memory.
class OutsideFile {
 public:
  enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };
  enum class Pipes { Refused, Allowed };

  struct Result {
    Status status = Status::Unreadable;
    std::string text;     // the whole file when Read
    std::string problem;  // otherwise why not: "/dev/zero is a device, not a regular file or a pipe"
    explicit operator bool() const { return status == Status::Read; }
  };

  /// Reads `path`, at most `maxBytes` of it.
  static Result Read(const std::string& path, std::size_t maxBytes, Pipes pipes);
  /// "64 MiB", for messages about limits.
  static std::string Size(std::size_t bytes);
};

}  // namespace Engine
