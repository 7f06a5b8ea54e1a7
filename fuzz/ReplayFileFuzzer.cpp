// Arbitrary bytes as a replay file: either a replay or a DataError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/DataError.h"
#include "engine/input/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Engine::ReplayFile replay = Engine::ReplayFile::Parse(text, "fuzz.json");
    // What was accepted writes back into a file that reads the same.
    Engine::ReplayFile again = Engine::ReplayFile::Parse(replay.ToJson(), "again.json");
    if (again.pointer != replay.pointer || again.appState != replay.appState) __builtin_trap();
  } catch (const Engine::DataError&) {
  }
  return 0;
}
