/*
 * Words a remote field's declared type for messages; the two whole-number widths read differently,
 * while Single and Double share one word.
 */
#include "services/remote_config/RemoteValue.h"

namespace RemoteConfig {

const char* RemoteValueTypeName(RemoteValueType type) {
  switch (type) {
    case RemoteValueType::Text: return "text";
    case RemoteValueType::Int32: return "32-bit whole number";
    case RemoteValueType::Int64: return "64-bit whole number";
    case RemoteValueType::Single: return "number";
    case RemoteValueType::Double: return "number";
    case RemoteValueType::Bool: return "true or false";
  }
  // Reached only by a value outside the enumerators.
  return "value";
}

}  // namespace RemoteConfig
