#pragma once
#include "shared/save/Record.h"

namespace QuorlinCommon::RateUs {

/// Whether the player has rated the game (file RateUsData.sav). Once true it stays true.
class RateUsData final : public SaveSystem::Record<RateUsData> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.RateUs.RateUsData", SaveSystem::SHARED_MODULE};

  void InitDefaultData() override { wasRated = false; }
  bool WasRated() const { return wasRated; }
  void MarkRated() { wasRated = true; }

 private:
  friend SaveSystem::FieldAccess;
  static auto Fields() { return std::tuple{SaveSystem::Field("wasRated", &RateUsData::wasRated)}; }

  bool wasRated = false;
};

}  // namespace QuorlinCommon::RateUs
