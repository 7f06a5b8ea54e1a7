/*
 * Turns JSON text into a checked set of values and back. Read is the gate: size, syntax and
 * top-level shape are tested in that order, and the first failure fills why and yields nothing.
 * The lookups can therefore rely on values_ being an object.
 */
#include "services/remote_config/RemoteValues.h"

#include "engine/core/OutsideFile.h"
#include "engine/data/JsonParser.h"

namespace RemoteConfig {

std::optional<RemoteValues> RemoteValues::Read(std::string_view text, std::string& why) {
  // Tested before parsing, so oversized text costs no parse; exactly kMaxBytes still passes.
  if (text.size() > kMaxBytes) {
    why = "it is larger than " + Engine::OutsideFile::Size(kMaxBytes);
    return std::nullopt;
  }
  Engine::JsonFault fault;
  std::optional<Engine::Json> document = Engine::JsonParser::TryParse(text, fault, Engine::RepeatedMembers::LastValueWins);
  if (!document) {
    why = fault.kind == Engine::JsonFault::Kind::TooDeep ? "it nests deeper than " +
                                                               std::to_string(Engine::JsonParser::kMaxDepth) + " levels"
                                                         : "it is not JSON: " + fault.message;
    return std::nullopt;
  }
  if (!document->is_object()) {
    why = std::string("it is a JSON ") + document->type_name() + ", not an object of keys and values";
    return std::nullopt;
  }
  // The parser made the names unique, so members are appended without searching for them.
  RemoteValues values;
  // Works on the underlying member list, so values can be moved out of the parsed document, which
  // is discarded afterwards. From {"a": 1, "b": null} only "a" is kept, and Has("b") is then
  // false.
  auto& kept = values.values_.get_ref<Engine::Json::object_t&>();
  for (auto& member : document->get_ref<Engine::Json::object_t&>())
    if (!member.second.is_null()) kept.emplace_back(member.first, std::move(member.second));
  return values;
}

std::string RemoteValues::Text() const { return values_.dump(2); }

bool RemoteValues::Has(const std::string& key) const { return values_.contains(key); }

std::optional<ConfigValue> RemoteValues::Find(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return ConfigValue(*found);
}

std::vector<std::string> RemoteValues::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& member : values_.get_ref<const Engine::Json::object_t&>()) keys.push_back(member.first);
  return keys;
}

}  // namespace RemoteConfig
