#pragma once
#include <filesystem>

namespace App {

/// The window program, `stickstride-window`, installed next to the light `stickstride`: the
/// same command line, with the window system and GL linked in. A headless run never loads them.
class WindowProgram {
 public:
  static constexpr const char* kFileName = "stickstride-window";

  /// Where it is: beside the running executable (empty when that cannot be read).
  static std::filesystem::path Path();
  /// Replaces this process with it, the same arguments passed on (argv[0] included); returns
  /// status 2 after saying why when it cannot be started.
  static int HandOver(char** argv);
};

}  // namespace App
