#pragma once
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Game::Player::Behaviours {

/// Standing still: the body is frozen on every axis without gravity (nothing pushes it, it does
/// not fall) and the animator plays "Idle".
class PlayerBehaviourIdle final : public IPlayerBehaviour {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerBehaviourIdle(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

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
