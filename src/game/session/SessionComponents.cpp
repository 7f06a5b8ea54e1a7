/*
 * Registers LevelView alone, so that a level template can name it as a component.
 */
#include "game/session/SessionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/session/LevelView.h"

namespace Game {

void RegisterSessionComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Levels::LevelView>("LevelView");
}

}  // namespace Game
