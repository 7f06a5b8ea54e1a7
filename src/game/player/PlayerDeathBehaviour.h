#pragma once
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Game::Player::Behaviours {

/// Struck down: the stick falls away from the hands as a loose body, the animator plays
/// "Death" and the body is knocked to a velocity of (1, 1, 1).
class PlayerDeathBehaviour final : public IPlayerBehaviour {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerDeathBehaviour(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

  void Start() override;
  void End() override {}
  void Update() override {}
  void FixedUpdate() override {}
  void LateUpdate() override {}

 private:
  Settings::PlayerSettings& playerSettings;
  Engine::Handle<Views::PlayerView> playerView;
};

}  // namespace Game::Player::Behaviours
