#pragma once
#include "shared/quest/RewardData.h"

namespace QuorlinCommon::Quest {

/// Pays a reward of one currency into the wallet.
class ICurrencyMapper {
 public:
  virtual ~ICurrencyMapper() = default;
  virtual void Apply(const RewardData& data) = 0;
};

}  // namespace QuorlinCommon::Quest
