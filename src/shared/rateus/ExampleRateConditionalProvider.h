#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "shared/rateus/IRateConditionalProvider.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::RateUs {

/// The example's engagement value: the player's saved Level of the user record.
class ExampleRateConditionalProvider final : public IRateConditionalProvider {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<SaveSystem::DataContainer>>;
  explicit ExampleRateConditionalProvider(std::shared_ptr<SaveSystem::DataContainer> dataContainer)
      : dataContainer(std::move(dataContainer)) {}

  std::int32_t GetConditionalValue() override;

 private:
  std::shared_ptr<SaveSystem::DataContainer> dataContainer;
};

}  // namespace QuorlinCommon::RateUs
