#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/Json.h"

namespace Analytics {

/// One parameter's value: text, 32- or 64-bit integers, reals, true/false, or absent
/// (std::monostate). Networks take what their service understands and drop the rest.
using ParameterValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

/// An event's parameters: names to values, kept in the order they were first set (the order a
/// network sees them). Setting a name again replaces its value in place.
class AnalyticsParameters {
 public:
  using Entry = std::pair<std::string, ParameterValue>;

  AnalyticsParameters() = default;
  AnalyticsParameters(std::initializer_list<Entry> entries);

  /// Sets `name` to `value`: a new name goes last, a known one keeps its place.
  void Set(const std::string& name, ParameterValue value);
  /// The value of `name`, or null.
  const ParameterValue* Find(const std::string& name) const;
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  /// A JSON object in the same order (an absent value is null; a real that is not finite, null).
  Engine::Json ToJson() const;

 private:
  std::vector<Entry> entries_;
};

/// A value as JSON (absent: null).
Engine::Json ToJson(const ParameterValue& value);
/// A value as a log shows it (text as it is, true/false, numbers, "null").
std::string ToText(const ParameterValue& value);

}  // namespace Analytics
