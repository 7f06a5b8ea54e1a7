#pragma once
#include <string>

namespace QuorlinCommon {

/// Binding identifiers shared between installers and the objects they serve.
class StringConstants {
 public:
  /// The shop's pool holder.
  static inline const std::string OBJECT_POOL_GO = "object_pool_go";
};

}  // namespace QuorlinCommon
