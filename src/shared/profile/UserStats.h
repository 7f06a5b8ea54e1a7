#pragma once
#include <cstdint>

#include "shared/save/Record.h"

namespace QuorlinCommon::UserProfile {

/// Accumulated score. No installer registers it, so the game never loads or saves it.
class UserStats final : public SaveSystem::Record<UserStats> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.UserProfile.UserStats", SaveSystem::SHARED_MODULE};

  std::int64_t TotalScore = 0;

  void InitDefaultData() override { TotalScore = 0; }

  static auto Fields() { return std::tuple{SaveSystem::Field("TotalScore", &UserStats::TotalScore)}; }
};

}  // namespace QuorlinCommon::UserProfile
