/*
 * Registers URLButton under the name "URLButton" in the component registry it is given.
 */
#include "app/utils/RegisterUtilsComponents.h"

#include "app/utils/URLButton.h"
#include "engine/data/ComponentRegistry.h"

namespace Common {

void RegisterUtilsComponents(Engine::ComponentRegistry& registry) { registry.Register<URLButton>("URLButton"); }

}  // namespace Common
