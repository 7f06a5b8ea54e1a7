/*
 * Enters the scales' single component type in the registry, under a string equal to its class
 * name.
 */
#include "game/scales/RegisterScalesComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/scales/ScalesController.h"
#include "game/scales/ScalesSettings.h"
#include "game/session/LevelReward.h"
#include "shared/profile/BaseUserProfileModel.h"

namespace Game::Scales {

void RegisterScalesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ScalesController>("ScalesController");
}

}  // namespace Game::Scales
