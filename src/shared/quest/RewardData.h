#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

namespace QuorlinCommon::Quest {

/// A reward: an amount of a currency ("coins" or "keys"; other names have no payer).
struct RewardData {
  std::string Type;
  std::int32_t Amount = 0;

  static void Describe(Engine::Fields<RewardData>& f) { f.Field("Type", &RewardData::Type).Field("Amount", &RewardData::Amount); }
};

}  // namespace QuorlinCommon::Quest
