#pragma once
#include <string_view>

#include "engine/di/Deps.h"
#include "shared/quest/GoldCurrencyMapper.h"
#include "shared/quest/KeysCurrencyMapper.h"

namespace QuorlinCommon::Quest {

/// Currency name → its payer: "coins" → GoldCurrencyMapper, "keys" → KeysCurrencyMapper.
class CurrencyMappersContainer {
 public:
  using Inject = Engine::Di::Deps<GoldCurrencyMapper&, KeysCurrencyMapper&>;
  CurrencyMappersContainer(GoldCurrencyMapper& gold, KeysCurrencyMapper& keys) : _gold(gold), _keys(keys) {}

  /// The payer of `type` (exact name); raises "not found mapper from : <type>" otherwise.
  ICurrencyMapper& Get(std::string_view type) const;

 private:
  GoldCurrencyMapper& _gold;
  KeysCurrencyMapper& _keys;
};

}  // namespace QuorlinCommon::Quest
