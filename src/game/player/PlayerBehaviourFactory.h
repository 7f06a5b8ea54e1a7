#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Handle.h"
#include "game/player/IPlayerBehaviour.h"
#include "game/player/PlayerView.h"

namespace Engine::Di {
class Container;
}

namespace Game::Player::Behaviours {

class PlayerBehaviourIdle;
class PlayerBehaviourWalk;
class PlayerBehaviourSlide;
class PlayerDeathBehaviour;
class PlayerFallingDeathBehaviour;

/// Makes the behaviours of the character's states through the composition container: the view
/// is passed explicitly, the rest (PlayerSettings, the walk's InputHandler, the vault's
/// CameraFollower) is injected. Bound new per request; the player controller owns its own.
///
/// Idle, walk, slide and both deaths carry nothing from one stay to the next (Start sets up
/// all they use), so each is made once per character and handed out again for every later
/// stay; a state is never entered twice at once, and End runs before the next Start. The vault
/// is made anew for every stretch: its state outlives the stretch in the tweens it started.
class PlayerBehaviourFactory {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Container&>;
  explicit PlayerBehaviourFactory(Engine::Di::Container& container);
  ~PlayerBehaviourFactory();

  std::shared_ptr<IPlayerBehaviour> CreateWalkBehaviour(Views::PlayerView& playerView);
  std::shared_ptr<IPlayerBehaviour> CreateSlideBehaviour(Views::PlayerView& playerView);
  std::shared_ptr<IPlayerBehaviour> CreateJumpUsingStickBehaviour(Views::PlayerView& playerView);
  std::shared_ptr<IPlayerBehaviour> CreateIdleBehaviour(Views::PlayerView& playerView);
  std::shared_ptr<IPlayerBehaviour> CreateFallingDeathBehaviour(Views::PlayerView& playerView);
  std::shared_ptr<IPlayerBehaviour> CreateDeathBehaviour(Views::PlayerView& playerView);

 private:
  /// `kept`, made first for `playerView`'s character; all kept ones are dropped for another.
  template <typename T>
  std::shared_ptr<IPlayerBehaviour> Kept(std::shared_ptr<T>& kept, Views::PlayerView& playerView);

  Engine::Di::Container& container;
  Engine::Handle<Views::PlayerView> keptFor_;  // the character the kept behaviours act on
  std::shared_ptr<PlayerBehaviourIdle> idle_;
  std::shared_ptr<PlayerBehaviourWalk> walk_;
  std::shared_ptr<PlayerBehaviourSlide> slide_;
  std::shared_ptr<PlayerFallingDeathBehaviour> fallingDeath_;
  std::shared_ptr<PlayerDeathBehaviour> death_;
};

}  // namespace Game::Player::Behaviours
