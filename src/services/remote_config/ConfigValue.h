#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace RemoteConfig {

/// One value of the remote-configuration service as the server published it (a JSON string,
/// number, true/false, or an object or array for structured texts such as placement lists),
/// with the service's conversions. A conversion that cannot be made gives nothing, never an
/// error: a value the server mistyped is treated as a key it does not publish.
class ConfigValue {
 public:
  explicit ConfigValue(Engine::Json value) : value_(std::move(value)) {}

  /// A string as it is; true/false and numbers as their JSON text ("30", "2.5", "true"); an
  /// object or array as its compact JSON text ({"value":["main_screen"]}).
  std::string StringValue() const;
  /// A whole number: a JSON integer, a number with no fraction, or a string holding one in
  /// decimal digits with an optional sign (spaces around it allowed); nothing beyond 64 bits.
  std::optional<std::int64_t> LongValue() const;
  /// A finite number: a JSON number, or a string holding one.
  std::optional<double> DoubleValue() const;
  /// true/false; 1/0; or, ignoring case, "true", "t", "yes", "y", "on", "1" and "false", "f",
  /// "no", "n", "off", "0", "" as strings.
  std::optional<bool> BooleanValue() const;

  const Engine::Json& json() const { return value_; }

 private:
  Engine::Json value_;
};

}  // namespace RemoteConfig
