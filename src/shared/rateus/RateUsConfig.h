#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace QuorlinCommon::RateUs {

/// The rate-us prompt's designer values.
struct RateUsConfig {
  /// The engagement value from which the prompt may show.
  std::int32_t Value = 0;
  /// The application's store page, opened by the system after a good rating.
  std::string RateUrl;

  static void Describe(Engine::Fields<RateUsConfig>& f) {
    f.Field("Value", &RateUsConfig::Value).Field("RateUrl", &RateUsConfig::RateUrl);
  }
};

}  // namespace QuorlinCommon::RateUs
