#pragma once
#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerView.h"

namespace Game::Player::Behaviours {

/// Hanging from the stick with no ground under the feet: gravity on, no sideways drift, no
/// steering; the forward speed is kept and the stick rests on whatever is under it. The
/// animator plays "Freehang".
class PlayerBehaviourSlide final : public IPlayerBehaviour {
 public:
  using Inject = Engine::Di::Deps<Settings::PlayerSettings&, Views::PlayerView&>;
  PlayerBehaviourSlide(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView);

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
