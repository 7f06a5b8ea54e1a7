#include "services/analytics/GeoAnswer.h"

#include "engine/data/Json.h"

namespace Analytics {

namespace {

// The member `name` as a text: absent is empty, anything but a text is refused.
bool ReadText(const Engine::Json& answer, const char* name, std::string& into, std::string& why) {
  const auto member = answer.find(name);
  if (member == answer.end()) return true;
  if (!member->is_string()) {
    why = std::string("\"") + name + "\" is not a text";
    return false;
  }
  into = member->get<std::string>();
  return true;
}

}  // namespace

std::optional<GeoAnswer> GeoAnswer::Read(std::string_view body, std::string& why) {
  // The HTTP client's own cap is far larger; an answer this size is no geolocation answer.
  if (body.size() > MAX_BYTES) {
    why = "the answer is " + std::to_string(body.size()) + " bytes, more than " + std::to_string(MAX_BYTES);
    return std::nullopt;
  }
  const Engine::Json answer = Engine::Json::parse(body, nullptr, false);
  if (answer.is_discarded() || !answer.is_object()) {
    why = "the answer is not a JSON object";
    return std::nullopt;
  }
  GeoAnswer read;
  if (!ReadText(answer, "country", read.country, why) || !ReadText(answer, "countryCode", read.countryCode, why))
    return std::nullopt;
  return read;
}

}  // namespace Analytics
