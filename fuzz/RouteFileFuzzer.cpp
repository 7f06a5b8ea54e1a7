// Arbitrary bytes as a replay pilot's route: either a route or a DataError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RouteFile.h"
#include "engine/data/DataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Tools::Route route = Tools::Route::Parse(text, "fuzz.json");
    if (route.path.empty()) __builtin_trap();  // every route has somewhere to run
    route.TargetX(route.path.front().first + 1.0f);
  } catch (const Engine::DataError&) {
  }
  return 0;
}
