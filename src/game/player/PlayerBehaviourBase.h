#pragma once
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Game::Player::Behaviours {

/// What most states of the character share: the player settings, a handle to the character's
/// view (empty once the character is destroyed, so a late call does nothing) and no work on the
/// steps a state does not use. A state overrides Start and whatever else it needs.
class PlayerBehaviourBase : public IPlayerBehaviour {
 public:
  void End() override {}
  void Update() override {}
  void FixedUpdate() override {}
  void LateUpdate() override {}

 protected:
  PlayerBehaviourBase(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView)
      : playerSettings(playerSettings), playerView(playerView) {}

  Settings::PlayerSettings& playerSettings;
  Engine::Handle<Views::PlayerView> playerView;
};

}  // namespace Game::Player::Behaviours
