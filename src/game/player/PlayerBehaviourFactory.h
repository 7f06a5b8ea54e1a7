#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "game/player/IPlayerBehaviour.h"

namespace Engine::Di {
class Container;
}
namespace Game::Player::Views {
class PlayerView;
}

namespace Game::Player::Behaviours {

/// Makes the behaviours of the character's states through the composition container: the view
/// is passed explicitly, the rest (PlayerSettings, the walk's InputHandler, the vault's
/// CameraFollower) is injected. Bound new per request; the player controller owns its own.
class PlayerBehaviourFactory {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Container&>;
  explicit PlayerBehaviourFactory(Engine::Di::Container& container) : container(container) {}

  std::unique_ptr<IPlayerBehaviour> CreateWalkBehaviour(Views::PlayerView& playerView);
  std::unique_ptr<IPlayerBehaviour> CreateSlideBehaviour(Views::PlayerView& playerView);
  std::unique_ptr<IPlayerBehaviour> CreateJumpUsingStickBehaviour(Views::PlayerView& playerView);
  std::unique_ptr<IPlayerBehaviour> CreateIdleBehaviour(Views::PlayerView& playerView);
  std::unique_ptr<IPlayerBehaviour> CreateFallingDeathBehaviour(Views::PlayerView& playerView);
  std::unique_ptr<IPlayerBehaviour> CreateDeathBehaviour(Views::PlayerView& playerView);

 private:
  Engine::Di::Container& container;
};

}  // namespace Game::Player::Behaviours
