#pragma once
#include "engine/di/Deps.h"
#include "game/player/PlayerBehaviourBase.h"

namespace Game::Player::Behaviours {

/// Hanging from the stick with no ground under the feet: gravity on, no sideways drift, no
/// steering; the forward speed is kept and the stick rests on whatever is under it. The
/// animator plays "Freehang".
class PlayerBehaviourSlide final : public PlayerBehaviourBase {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerBehaviourSlide(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

  void Start() override;
};

}  // namespace Game::Player::Behaviours
