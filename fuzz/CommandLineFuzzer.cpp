// Arbitrary bytes as a program's arguments: NUL bytes separate them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }
  App::CommandLineResult r = App::ParseCommandLine(args);
  if (!r.ok() && r.error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
