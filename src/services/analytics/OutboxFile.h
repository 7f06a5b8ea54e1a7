#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace Analytics::Sdk {

/// One event waiting in an outbox for the collector.
struct OutboxEvent {
  std::string id;    // unique across installations: "<outbox instance>-<number>"
  std::string name;  // the event's name
  Engine::Json parameters = Engine::Json::object();  // as the service's SDK was given them
};

/// What an outbox file holds.
struct OutboxContents {
  std::string instance;       // random text made with the file; makes the ids unique
  std::uint64_t nextId = 1;   // the number the next event's id takes
  std::uint64_t dropped = 0;  // events refused since the outbox was full (all time)
  std::vector<OutboxEvent> events;
};

/// The text of an outbox file, a JSON object:
///   {"instance": "...", "nextId": N, "dropped": N, "events": [{"id", "name", "parameters": {...}}...]}
/// The file is outside input (a disk can tear or rot it): Read checks everything.
class OutboxFile {
 public:
  /// Larger files are not read.
  static constexpr std::size_t MAX_BYTES = std::size_t{4} << 20;

  /// The contents of `text`, or nothing with the reason in `why`: not JSON, too large, a member
  /// missing or of the wrong type, an id given twice or an event without an id or name.
  static std::optional<OutboxContents> Read(std::string_view text, std::string& why);
  /// The text Read reads back to the same contents.
  static std::string Write(const OutboxContents& contents);
  /// One event as it is written inside the file and sent to the collector (without the network).
  static Engine::Json EventJson(const OutboxEvent& event);
};

}  // namespace Analytics::Sdk
