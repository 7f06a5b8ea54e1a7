/*
 * Keeps event parameters as an ordered list and turns them into JSON or log text, both through one
 * conversion of a single value.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <cmath>

namespace Analytics {

// Going through Set means a name listed twice keeps its first place and its last value.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) Set(e.first, e.second);
}

void AnalyticsParameters::Set(const std::string& name, ParameterValue value) {
  for (Entry& e : entries_)
    if (e.first == name) {
      e.second = std::move(value);
      return;
    }
  entries_.emplace_back(name, std::move(value));
}

// The pointer leads into the vector, so setting a new name may invalidate it.
const ParameterValue* AnalyticsParameters::Find(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.first == name) return &e.second;
  return nullptr;
}

Engine::Json AnalyticsParameters::ToJson() const {
  Engine::Json out = Engine::Json::object();
  for (const auto& [name, value] : entries_) out[name] = Analytics::ToJson(value);
  return out;
}

Engine::Json ToJson(const ParameterValue& value) {
  return std::visit(
      [](const auto& v) -> Engine::Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_floating_point_v<V>) {
          // JSON has no notation for infinity or NaN.
          if (!std::isfinite(v)) return nullptr;
          return static_cast<double>(v);
        } else {
          return v;
        }
      },
      value);
}

std::string ToText(const ParameterValue& value) {
  // Text is returned before the JSON step, which would put quotes around it.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return ToJson(value).dump();
}

}  // namespace Analytics
