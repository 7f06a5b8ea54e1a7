/*
 * Reads the Level from the save container at each call, so a level-up counts at once.
 */
#include "shared/rateus/ExampleRateConditionalProvider.h"

#include "shared/profile/UserData.h"

namespace QuorlinCommon::RateUs {

std::int32_t ExampleRateConditionalProvider::GetConditionalValue() {
  return dataContainer->GetData<UserProfile::UserData>().Level;
}

}  // namespace QuorlinCommon::RateUs
