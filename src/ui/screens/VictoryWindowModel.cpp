/*
 * Turns the shared reward record into the window's numbers and into wallet payments, keeping no
 * copy of its own.
 */
#include "ui/screens/VictoryWindowModel.h"

#include <cstdint>


namespace UI::Windows {

VictoryWindowData VictoryWindowModel::WindowData() const {
  return {levelReward.RewardData.Count, levelReward.Multiplier};
}

void VictoryWindowModel::ApplyReward() {
  userProfileModel.TryUpdateWallet(levelReward.RewardData.ItemId, levelReward.RewardData.Count);
}

void VictoryWindowModel::ApplyIncreasedReward() {
  // One factor is widened before multiplying: 3 x 1,000,000,000 is already past the 32-bit limit
  // of 2,147,483,647.
  const std::int64_t increased = static_cast<std::int64_t>(levelReward.Multiplier) * levelReward.RewardData.Count;
  userProfileModel.TryUpdateWallet(levelReward.RewardData.ItemId, static_cast<double>(increased));
}

}  // namespace UI::Windows
