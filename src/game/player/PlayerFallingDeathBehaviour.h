#pragma once
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Game::Player::Behaviours {

/// Falling off: the stick becomes a loose body, the character's body loses every axis lock (it
/// may tumble), stops, takes the stick body's mass and falls; the animator plays "FallingDeath".
class PlayerFallingDeathBehaviour final : public IPlayerBehaviour {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerFallingDeathBehaviour(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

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
