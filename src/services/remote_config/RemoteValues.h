#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "services/remote_config/ConfigValue.h"

namespace RemoteConfig {

/// A set of remote values, key → value: what the server answers a fetch with, and what the
/// activated-values file keeps. Both are one JSON object,
///
///     {"ad_inter_timeout": "30", "ad_inter_enabled": true, "ad_inter_placements": {"value": ["main_screen"]}}
///
/// whose members are the keys in the server's order. A member that is null publishes nothing
/// (the key is left out); a name given twice takes its last value.
class RemoteValues {
 public:
  /// The largest text read: what one HTTP answer may bring.
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 10;

  RemoteValues() : values_(Engine::Json::object()) {}

  /// Reads a text from the server or the file, or gives nothing and says why in `why` (any bytes
  /// may come: the text is checked, never trusted).
  static std::optional<RemoteValues> Read(std::string_view text, std::string& why);
  /// The text Read reads back to the same values (the activated-values file).
  std::string Text() const;

  bool Has(const std::string& key) const;
  /// The value under `key`, or nothing.
  std::optional<ConfigValue> Find(const std::string& key) const;
  /// The keys, in the server's order.
  std::vector<std::string> Keys() const;
  std::size_t size() const { return values_.size(); }

 private:
  Engine::Json values_;  // an object without null members
};

}  // namespace RemoteConfig
