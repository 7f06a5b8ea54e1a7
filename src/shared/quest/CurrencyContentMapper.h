#pragma once
#include <vector>

#include "engine/di/Deps.h"
#include "shared/quest/CurrencyMappersContainer.h"

namespace QuorlinCommon::Quest {

/// Pays rewards through the payer of their currency.
class CurrencyContentMapper {
 public:
  using Inject = Engine::Di::Deps<CurrencyMappersContainer&>;
  explicit CurrencyContentMapper(CurrencyMappersContainer& mappers) : _mappers(mappers) {}

  /// The payer of the reward's currency; raises "not found mapper from : <type>" when none.
  /// Claims look it up before they mark anything, so a reward without a payer is not lost.
  ICurrencyMapper& GetPayer(const RewardData& data) const { return _mappers.Get(data.Type); }
  void ApplyContent(const RewardData& data) const { GetPayer(data).Apply(data); }
  /// Pays each in order.
  void ApplyContent(const std::vector<RewardData>& rewards) const {
    for (const RewardData& reward : rewards) ApplyContent(reward);
  }

 private:
  CurrencyMappersContainer& _mappers;
};

}  // namespace QuorlinCommon::Quest
