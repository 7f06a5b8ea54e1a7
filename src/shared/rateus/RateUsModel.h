#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "shared/rateus/IRateConditionalProvider.h"
#include "shared/rateus/RateUsConfig.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::RateUs {

/// Whether the prompt may show, and the saved rating (RateUsData, registered by RateUsInstaller).
class RateUsModel {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<SaveSystem::DataContainer>, std::shared_ptr<RateUsConfig>,
                                  IRateConditionalProvider&>;
  RateUsModel(std::shared_ptr<SaveSystem::DataContainer> dataContainer, std::shared_ptr<RateUsConfig> config,
              IRateConditionalProvider& conditionalProvider);

  /// False once rated; otherwise whether the game's value has reached the configured minimum.
  bool CanShowRateWindow() const;
  /// Records the rating (written at the container's next save).
  void MarkRated();

 private:
  std::shared_ptr<SaveSystem::DataContainer> dataContainer;
  std::shared_ptr<RateUsConfig> config;
  IRateConditionalProvider& conditionalProvider;
};

}  // namespace QuorlinCommon::RateUs
