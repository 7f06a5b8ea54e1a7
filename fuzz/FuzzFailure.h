#pragma once
// What a fuzz target does when an input breaks a promise of the reader it drives: says which
// promise on standard error and aborts, so that the fuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace Fuzz
