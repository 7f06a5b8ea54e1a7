#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace RemoteConfig {

/// The declared types a remote field may have, in the order of RemoteValue's alternatives.
enum class RemoteValueType { Text, Int32, Int64, Single, Double, Bool };

/// A remote value converted to a field's type; the alternative is the one RemoteValueType names.
using RemoteValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

/// "text", "int32", ... for log lines.
const char* RemoteValueTypeName(RemoteValueType type);

}  // namespace RemoteConfig
