#include "engine/platform/PreferencesFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/data/Json.h"
#include "engine/data/JsonParser.h"

namespace Engine {
namespace {

// The value a member holds, or why it cannot be a preference.
std::optional<PreferenceStore::Value> ValueOf(const Json& json, std::string& why) {
  if (json.is_number_integer()) {
    // Signed and unsigned alike: both must fit an int.
    const bool fits = json.is_number_unsigned()
                          ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                json.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (fits) return static_cast<int>(json.get<std::int64_t>());
    why = "a whole number beyond the range of an int";
  } else if (json.is_number_float()) {
    // The largest magnitude that still rounds to a finite float, FLT_MAX plus half its last step.
    constexpr double kFloatLimit = 0x1.ffffffp127;
    const double d = json.get<double>();
    if (std::fabs(d) < kFloatLimit) return static_cast<float>(d);
    why = "a number beyond the range of a float";
  } else if (json.is_string()) {
    return json.get<std::string>();
  } else {
    why = std::string(json.type_name()) + ", where a number or a string belongs";
  }
  return std::nullopt;
}

// The double whose shortest text is the float's own, so 0.1f is written "0.1", not
// "0.10000000149011612", and reads back as the same float.
double Widened(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace

PreferencesFile::Contents PreferencesFile::Read(std::string_view text) {
  Contents contents;
  if (text.empty()) {
    contents.fault = "the file is empty";
    return contents;
  }
  JsonFault fault;
  const std::optional<Json> document = JsonParser::TryParse(text, fault, RepeatedMembers::LastValueWins);
  if (!document) {
    contents.fault = fault.kind == JsonFault::Kind::TooDeep
                         ? "nesting deeper than " + std::to_string(JsonParser::kMaxDepth) + " levels"
                         : fault.message;
    return contents;
  }
  if (!document->is_object()) {
    contents.fault = std::string("it holds ") + document->type_name() + ", not an object of preferences";
    return contents;
  }
  for (const auto& [key, json] : document->items()) {
    std::string why;
    if (std::optional<PreferenceStore::Value> value = ValueOf(json, why))
      contents.values[key] = std::move(*value);
    else
      contents.skipped.push_back("\"" + key + "\" (" + why + ")");
  }
  return contents;
}

std::string PreferencesFile::Write(const PreferenceStore::Values& values) {
  Json document = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) document[key] = *i;
    else if (const float* f = std::get_if<float>(&value)) document[key] = Widened(*f);
    else document[key] = std::get<std::string>(value);
  }
  // A text handed to SetString that is not UTF-8 is written with replacement characters rather
  // than making the file unwritable.
  return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
