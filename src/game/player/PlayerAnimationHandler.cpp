/*
 * Compares an incoming animation event's name with the one it knows, raises the matching code
 * event and reports whether it was handled.
 */
#include "game/player/PlayerAnimationHandler.h"

namespace Game::Player {

PlayerAnimationHandler::PlayerAnimationHandler() { OnJumpStickEndAnimation.Join([] {}); }

void PlayerAnimationHandler::OnJumpStickEnd() { OnJumpStickEndAnimation.Invoke(); }

bool PlayerAnimationHandler::OnAnimationEvent(const std::string& name) {
  if (name != "OnJumpStickEnd") return false;
  OnJumpStickEnd();
  return true;
}

}  // namespace Game::Player
