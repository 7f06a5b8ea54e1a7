/*
 * Parses a posted body into events with optional ids, and builds the JSON answer that confirms
 * those ids.
 */
#include "CollectorBatch.h"

#include "engine/data/JsonParser.h"

namespace DevTools {

std::optional<CollectorBatch> CollectorBatch::Read(std::string_view body, std::string& why) {
  Engine::JsonFault fault;
  std::optional<Engine::Json> document = Engine::JsonParser::TryParse(body, fault);
  if (!document || !(document->is_array() || document->is_object())) {
    // `why` is written only on failure. A bare number parses as JSON but is still refused here.
    why = document ? "neither an array nor an object" : "not JSON";
    return std::nullopt;
  }
  CollectorBatch batch;
  auto add = [&](const Engine::Json& event) {
    // The event is kept whatever its shape; an id such as 7 or "" leaves `id` unset.
    Event kept{event, std::nullopt};
    if (event.is_object())
      if (auto id = event.find("id"); id != event.end() && id->is_string() && !id->get_ref<const std::string&>().empty())
        kept.id = id->get<std::string>();
    batch.events.push_back(std::move(kept));
  };
  if (document->is_array())
    for (const Engine::Json& event : *document) add(event);
  else
    add(*document);
  return batch;
}

std::string CollectorBatch::Answer(const CollectorBatch& batch) {
  Engine::Json confirmed = Engine::Json::array();
  for (const Event& event : batch.events)
    if (event.id) confirmed.push_back(*event.id);
  // With `replace`, invalid UTF-8 in an id becomes a replacement character instead of making dump
  // throw.
  return Engine::Json{{"accepted", batch.events.size()}, {"confirmed", std::move(confirmed)}}.dump(
      -1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace DevTools
