#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace DevTools {

/// A batch POSTed to /collect: a JSON array of events, or one event object. Each event is kept
/// as it came; its "id" (a non-empty text) is what the answer confirms, and an event without one
/// is kept but never confirmed. The body is outside input.
struct CollectorBatch {
  struct Event {
    Engine::Json json;
    std::optional<std::string> id;
  };
  std::vector<Event> events;

  /// The batch in `body`, or nothing with the reason in `why` (not JSON, nested too deeply, or
  /// neither an array nor an object).
  static std::optional<CollectorBatch> Read(std::string_view body, std::string& why);
  /// The answer to a batch written down: {"accepted": N, "confirmed": [ids...]}.
  static std::string Answer(const CollectorBatch& batch);
};

}  // namespace DevTools
