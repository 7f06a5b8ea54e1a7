// Arbitrary bytes as a replay file: either a replay or a DataError, never a crash. What was
// accepted is then played back: its one finger must follow the pointer (it begins on a press,
// moves or rests while held, ends on the release, and is gone between presses).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/input/ReplayFile.h"
#include "engine/input/ReplayPointerSource.h"

namespace {

void PlayBack(const Engine::ReplayFile& replay) {
  Engine::ReplayPointerSource source(replay);
  const long last = replay.pointer.empty() ? 0 : replay.pointer.back().frame + 2;
  bool down = false;
  for (long frame = 0; frame <= last && frame < 100000; ++frame) {
    const Engine::PointerFrame pointer = source.Poll(frame);
    const std::vector<Engine::Touch> touches = source.PollTouches(frame);
    if (touches.size() > 1) __builtin_trap();
    if (touches.empty()) {
      if (pointer.held || pointer.wentUp) __builtin_trap();
      continue;
    }
    const Engine::Touch& t = touches.front();
    if (t.fingerId != 0 || t.position.x != pointer.position.x || t.position.y != pointer.position.y) __builtin_trap();
    const bool began = t.phase == Engine::TouchPhase::Began, ended = t.phase == Engine::TouchPhase::Ended;
    if (began != pointer.wentDown || ended != pointer.wentUp || began == down) __builtin_trap();
    down = !ended;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Engine::ReplayFile replay = Engine::ReplayFile::Parse(text, "fuzz.json");
    // What was accepted writes back into a file that reads the same.
    Engine::ReplayFile again = Engine::ReplayFile::Parse(replay.ToJson(), "again.json");
    if (again.pointer != replay.pointer || again.appState != replay.appState) __builtin_trap();
    PlayBack(replay);
  } catch (const Engine::DataError&) {
  }
  return 0;
}
