/*
 * Hands ScalesController to the component registry, so that the type can be found by its class
 * name as a string.
 */
#include "game/scales/ScalesComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/scales/ScalesController.h"
#include "game/scales/ScalesSettings.h"
#include "game/track/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"

namespace Game::Scales {

void RegisterScalesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ScalesController>("ScalesController");
}

}  // namespace Game::Scales
