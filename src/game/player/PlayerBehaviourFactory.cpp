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

std::unique_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateWalkBehaviour(Views::PlayerView& playerView) {
  return container.Instantiate<PlayerBehaviourWalk>(playerView);
}
std::unique_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateSlideBehaviour(Views::PlayerView& playerView) {
  return container.Instantiate<PlayerBehaviourSlide>(playerView);
}
std::unique_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateJumpUsingStickBehaviour(Views::PlayerView& playerView) {
  return container.Instantiate<PlayerBehaviourJumpUsingStick>(playerView);
}
std::unique_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateIdleBehaviour(Views::PlayerView& playerView) {
  return container.Instantiate<PlayerBehaviourIdle>(playerView);
}
std::unique_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateFallingDeathBehaviour(Views::PlayerView& playerView) {
  return container.Instantiate<PlayerFallingDeathBehaviour>(playerView);
}
std::unique_ptr<IPlayerBehaviour> PlayerBehaviourFactory::CreateDeathBehaviour(Views::PlayerView& playerView) {
  return container.Instantiate<PlayerDeathBehaviour>(playerView);
}

}  // namespace Game::Player::Behaviours
