/*
 * Turns JSON text into a document by feeding the library's SAX events to a JsonDocumentBuilder.
 * TryParse reports a fault as data, and Parse calls it and turns that fault into a DataError.
 */
#include "engine/data/JsonParser.h"

#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonDocumentBuilder.h"

namespace Engine {
namespace {

// The library's messages start with "[json.exception.parse_error.101] parse error at line 1, ...".
std::string WithoutPrefix(const std::string& what) {
  std::size_t close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

std::optional<Json> JsonParser::TryParse(std::string_view text, JsonFault& fault, RepeatedMembers repeated) {
  Json document;
  JsonDocumentBuilder builder(document, repeated);
  // False as soon as a builder handler returns false; the builder then holds the reason. On
  // success `fault` is left untouched.
  if (!Json::sax_parse(text, &builder)) {
    fault = builder.Fault();
    return std::nullopt;
  }
  return document;
}

Json JsonParser::Parse(std::string_view text, const std::string& file, RepeatedMembers repeated) {
  JsonFault fault;
  std::optional<Json> document = TryParse(text, fault, repeated);
  if (document) return std::move(*document);
  if (fault.kind == JsonFault::Kind::TooDeep)
    throw DataError(file, fault.pointer,
                    "objects and arrays nested at most " + std::to_string(kMaxDepth) + " levels deep");
  // The document's own object has an empty pointer, which is shown as "/".
  if (fault.kind == JsonFault::Kind::RepeatedMember)
    throw DataError(file, fault.pointer.empty() ? "/" : fault.pointer,
                    "each name once in an object (" + DataNode::Quote(fault.member) + " is given twice)");
  throw DataError(file, "", "valid JSON (" + WithoutPrefix(fault.message) + ")");
}

}  // namespace Engine
