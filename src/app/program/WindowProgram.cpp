/*
 * Finds the window program beside the running executable and turns the process into it with execv,
 * so control comes back only on failure.
 */
#include "app/program/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace App {

std::filesystem::path WindowProgram::Path() {
  std::error_code ec;
  // The link names the running binary itself, so neither the working directory nor argv[0]
  // matters.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path() / kFileName;
}

int WindowProgram::HandOver(char** argv) {
  const std::filesystem::path program = Path();
  // A successful execv discards stdio's buffers, and unflushed output with them.
  std::fflush(stdout);
  if (!program.empty()) ::execv(program.c_str(), argv);
  // errno must be read before another library call can change it.
  const char* why = program.empty() ? "the running program's folder is unknown" : std::strerror(errno);
  std::fprintf(stderr, "stickstride: cannot start the window program %s: %s\n",
               program.empty() ? kFileName : program.c_str(), why);
  return 2;
}

}  // namespace App
