#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonParser.h"

namespace Engine {

/// Builds a document from the JSON library's SAX events for JsonParser. Unlike the library's own
/// DOM parser it
///  - refuses an object or array nested deeper than JsonParser::kMaxDepth as it opens, and
///  - appends members without ordered_map's linear search, so an object of n members costs O(n),
///    not O(n²); a repeated name is refused or replaces the earlier value in place, as asked
///    (found through a hash index once an object grows large).
/// Used only inside engine/data.
class JsonDocumentBuilder {
 public:
  JsonDocumentBuilder(Json& root, RepeatedMembers repeated) : root_(root), repeated_(repeated) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
  bool string(std::string& value) { return Put(Json(std::move(value))); }
  bool binary(Json::binary_t&) { return false; }  // the text parser never produces one
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(std::string& name) {
    frames_.back().key = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

  /// Why the parse stopped early.
  const JsonFault& Fault() const { return fault_; }

 private:
  static constexpr std::size_t kLinearSearchLimit = 16;

  struct Frame {
    Json* container;
    std::string key;                                     // the member being read
    std::unordered_map<std::string, std::size_t> index;  // member name → position, for large objects
  };

  bool Put(Json value) { return Place(std::move(value)) != nullptr; }
  bool Open(Json container);
  bool Close() {
    frames_.pop_back();
    return true;
  }
  Json* Place(Json value);
  Json* FindMember(Frame& frame, Json::object_t& members);
  std::string Pointer(std::size_t frames) const;

  Json& root_;
  RepeatedMembers repeated_;
  std::vector<Frame> frames_;
  JsonFault fault_;
};

}  // namespace Engine
