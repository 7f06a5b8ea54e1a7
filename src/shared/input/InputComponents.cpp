/*
 * Registers the input module's component and installers with the engine under string keys that
 * equal their class names.
 */
#include "shared/input/InputComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"
#include "shared/input/MovementModelsFactory.h"  // the injected type of PlayerMovementExample
#include "shared/input/PlayerInputInstaller.h"
#include "shared/input/PlayerMovementExample.h"
#include "shared/input/PlayerMovementInstaller.h"

namespace QuorlinCommon::Input {

void RegisterInputComponents(Engine::ComponentRegistry& registry) {
  // The key is a separate string: renaming the class leaves it unchanged, and whatever looks the
  // type up must use this exact text.
  registry.Register<PlayerMovementExample>("PlayerMovementExample");
}

void RegisterInputInstallers(Engine::InstallerRegistry& registry) {
  registry.Register<PlayerInputInstaller>("PlayerInputInstaller");
  registry.Register<PlayerMovementInstaller>("PlayerMovementInstaller");
}

}  // namespace QuorlinCommon::Input
