/*
 * Decides from the saved record and the game's value afresh at each call, caching neither.
 */
#include "shared/rateus/RateUsModel.h"

#include "shared/rateus/RateUsData.h"

namespace QuorlinCommon::RateUs {

RateUsModel::RateUsModel(std::shared_ptr<SaveSystem::DataContainer> dataContainer, std::shared_ptr<RateUsConfig> config,
                         IRateConditionalProvider& conditionalProvider)
    : dataContainer(std::move(dataContainer)), config(std::move(config)), conditionalProvider(conditionalProvider) {}

bool RateUsModel::CanShowRateWindow() const {
  if (dataContainer->GetData<RateUsData>().WasRated()) return false;
  // Reaching the minimum is enough: with a Value of 5, a level of 5 passes and 4 does not.
  return conditionalProvider.GetConditionalValue() >= config->Value;
}

void RateUsModel::MarkRated() { dataContainer->GetData<RateUsData>().MarkRated(); }

}  // namespace QuorlinCommon::RateUs
