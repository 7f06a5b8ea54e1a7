/*
 * Hands out one behaviour object per state request, either from a slot filled on first use or, for
 * the vault, fresh from the container. The cached requests go through Kept, which checks whose
 * character the slots belong to before it fills or returns one.
 */
#include "game/player/PlayerBehaviourFactory.h"

#include "engine/di/Container.h"
#include "game/player/PlayerBehaviourIdle.h"
#include "game/player/PlayerBehaviourJumpUsingStick.h"
#include "game/player/PlayerBehaviourSlide.h"
#include "game/player/PlayerBehaviourWalk.h"
#include "game/player/PlayerDeathBehaviour.h"
#include "game/player/PlayerFallingDeathBehaviour.h"
#include "game/player/camera/CameraFollower.h"
#include "game/track/InputHandler.h"

namespace Game::Player::Behaviours {

PlayerBehaviourFactory::PlayerBehaviourFactory(Engine::Di::Container& container) : container(container) {}

PlayerBehaviourFactory::~PlayerBehaviourFactory() = default;

template <typename T>
std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::Kept(std::shared_ptr<T>& kept, Views::PlayerView& playerView) {
  // The slots go together: asking for one state with a new view drops the others too. A destroyed
  // character empties the handle, so its behaviours are not reused either.
  if (keptFor_.Get() != &playerView) {  // another character, or the first
    idle_.reset();
    walk_.reset();
    slide_.reset();
    fallingDeath_.reset();
    death_.reset();
    keptFor_ = &playerView;
  }
  // `kept` is one of the slots reset above, so this test has to come after the reset.
  if (!kept) kept = container.Instantiate<T>(playerView);
  return kept;
}

std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateWalkBehaviour(Views::PlayerView& playerView) {
  return Kept(walk_, playerView);
}
std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateSlideBehaviour(Views::PlayerView& playerView) {
  return Kept(slide_, playerView);
}
std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateJumpUsingStickBehaviour(Views::PlayerView& playerView) {
  // A reused vault would still have jumpInterrupt set by its last End, and StartJump would return
  // at once.
  return container.Instantiate<PlayerBehaviourJumpUsingStick>(playerView);
}
std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateIdleBehaviour(Views::PlayerView& playerView) {
  return Kept(idle_, playerView);
}
std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateFallingDeathBehaviour(Views::PlayerView& playerView) {
  return Kept(fallingDeath_, playerView);
}
std::shared_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateDeathBehaviour(Views::PlayerView& playerView) {
  return Kept(death_, playerView);
}

}  // namespace Game::Player::Behaviours
