#pragma once
#include "engine/di/Deps.h"
#include "game/track/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "ui/screens/VictoryWindowData.h"

namespace UI::Windows {

/// The victory window's numbers, read from the shared reward record at the moment they are
/// asked for. One per UI scene.
class VictoryWindowModel {
 public:
  using Inject = Engine::Di::Deps<Game::Settings::LevelReward&, QuorlinCommon::UserProfile::BaseUserProfileModel&>;
  VictoryWindowModel(Game::Settings::LevelReward& levelReward,
                     QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel)
      : levelReward(levelReward), userProfileModel(userProfileModel) {}

  /// The record's coin total and multiplier, as they stand now.
  VictoryWindowData WindowData() const;

  /// Pays the level's coins into the wallet. Nothing in the game calls it.
  void ApplyReward();
  /// Pays Multiplier x Count, multiplied in 64 bits so that no product overflows. Nothing in
  /// the game calls it.
  void ApplyIncreasedReward();

 private:
  Game::Settings::LevelReward& levelReward;
  QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel;
};

}  // namespace UI::Windows
