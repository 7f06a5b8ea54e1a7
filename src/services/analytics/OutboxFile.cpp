/*
 * Converts outbox contents to and from their JSON text. Read accepts a file whole or not at all:
 * the first fault ends it with a reason in `why`, and no partial contents are returned. Write and
 * the outbox's size count both build events through EventJson, so the measured text matches the
 * written one.
 */
#include "services/analytics/OutboxFile.h"

#include <set>

#include "engine/data/JsonParser.h"

namespace Analytics::Sdk {
namespace {

// Takes unsigned integers only: 5 passes, while -1, 5.0 and "5" are refused. `out` is left
// untouched on failure.
bool Count(const Engine::Json& object, const char* name, std::uint64_t& out, std::string& why) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_number_unsigned()) {
    why = std::string("\"") + name + "\" is not a count";
    return false;
  }
  out = it->get<std::uint64_t>();
  return true;
}

// An empty string is refused just like a missing member, so instance, ids and names are never
// empty after a read.
bool Text(const Engine::Json& object, const char* name, std::string& out, std::string& why) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    why = std::string("\"") + name + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::optional<OutboxContents> OutboxFile::Read(std::string_view text, std::string& why) {
  // Tested before parsing, so an oversized text costs no parse.
  if (text.size() > MAX_BYTES) {
    why = "larger than " + std::to_string(MAX_BYTES) + " bytes";
    return std::nullopt;
  }
  Engine::JsonFault fault;
  std::optional<Engine::Json> document = Engine::JsonParser::TryParse(text, fault);
  if (!document) {
    why = "not JSON: " + fault.message;
    return std::nullopt;
  }
  if (!document->is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  OutboxContents contents;
  // The checks stop at the first failure, so `why` names the first bad member in this order.
  if (!Text(*document, "instance", contents.instance, why) || !Count(*document, "nextId", contents.nextId, why) ||
      !Count(*document, "dropped", contents.dropped, why))
    return std::nullopt;
  auto events = document->find("events");
  if (events == document->end() || !events->is_array()) {
    why = "\"events\" is not a list";
    return std::nullopt;
  }
  std::set<std::string> ids;
  for (std::size_t i = 0; i < events->size(); ++i) {
    const Engine::Json& item = (*events)[i];
    const std::string where = "events[" + std::to_string(i) + "]: ";
    if (!item.is_object()) {
      why = where + "not an object";
      return std::nullopt;
    }
    OutboxEvent event;
    if (!Text(item, "id", event.id, why) || !Text(item, "name", event.name, why)) {
      // Puts the position before the helper's reason, as in: events[2]: "id" is not a text.
      why = where + why;
      return std::nullopt;
    }
    auto parameters = item.find("parameters");
    if (parameters == item.end() || !parameters->is_object()) {
      why = where + "\"parameters\" is not an object";
      return std::nullopt;
    }
    // Ids must be unique because Outbox::Remove erases every event carrying a given id; confirming
    // one of two twins would discard both.
    if (!ids.insert(event.id).second) {
      why = where + "the id " + event.id + " is given twice";
      return std::nullopt;
    }
    event.parameters = *parameters;
    contents.events.push_back(std::move(event));
  }
  return contents;
}

Engine::Json OutboxFile::EventJson(const OutboxEvent& event) {
  return Engine::Json{{"id", event.id}, {"name", event.name}, {"parameters", event.parameters}};
}

std::string OutboxFile::Write(const OutboxContents& contents) {
  Engine::Json events = Engine::Json::array();
  for (const OutboxEvent& event : contents.events) events.push_back(EventJson(event));
  const Engine::Json document{{"instance", contents.instance},
                              {"nextId", contents.nextId},
                              {"dropped", contents.dropped},
                              {"events", std::move(events)}};
  // Without the replace handler, invalid UTF-8 in a name or parameter would make dump throw; here
  // such bytes become the replacement character. The -1 gives compact text without line breaks.
  return document.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace Analytics::Sdk
