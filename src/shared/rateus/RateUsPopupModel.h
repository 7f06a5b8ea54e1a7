#pragma once
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "shared/rateus/RateUsConfig.h"

namespace QuorlinCommon::RateUs {

/// What the popup needs of the configuration: the store page's address.
class RateUsPopupModel {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<RateUsConfig>>;
  explicit RateUsPopupModel(std::shared_ptr<RateUsConfig> config) : config(std::move(config)) {}

  const std::string& RateUrl() const { return config->RateUrl; }

 private:
  std::shared_ptr<RateUsConfig> config;
};

}  // namespace QuorlinCommon::RateUs
