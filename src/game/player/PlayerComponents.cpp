/*
 * Ties the character's component types to the names under which templates refer to them. The
 * strings are the contract with that data: after a rename, templates that still use the old name
 * no longer find their type.
 */
#include "game/player/PlayerComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/player/GroundChecker.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerView.h"
#include "game/player/StickFeedbackView.h"
#include "game/player/StickView.h"

namespace Game::Player {

void RegisterPlayerComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Views::PlayerView>("PlayerView");
  registry.Register<Views::StickView>("StickView");
  registry.Register<Views::StickFeedbackView>("StickFeedbackView");
  registry.Register<GroundChecker>("GroundChecker");
  registry.Register<PlayerAnimationHandler>("PlayerAnimationHandler");
}

}  // namespace Game::Player
